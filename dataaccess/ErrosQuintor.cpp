#include "ErrosQuintor.h"

#include "CapturaErro.h"
#include "Erro.h"
#include "Erros.h"
#include "VOSistema.h"

ModuloErro& errosQuintor()
{
    static thread_local ModuloErro modulo;
    return modulo;
}

namespace detalhe {

void fecharConexaoDoMembro(VOSistema* sistema, const char* classe, const char* membro)
{
    if (!sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
    sistema->FecharConexao(QStringLiteral("%1.%2").arg(QLatin1String(classe), QLatin1String(membro)));
}

}  // namespace detalhe

void lancarRecusa(int32_t numero, const char* classe, const char* membro, const QString& descricao)
{
    throw Erro(numero, descricao.isEmpty() ? Erros::RetornaDescricaoErro(numero) : descricao,
               QStringLiteral(" -> %1.%2, ").arg(QLatin1String(classe), QLatin1String(membro)));
}
