#include "ErrosMelvane.h"

#include "BOSistema.h"
#include "CapturaErro.h"
#include "Erro.h"

ModuloErro& errosMelvane()
{
    static thread_local ModuloErro modulo;
    return modulo;
}

namespace detalhe {

void fecharConexaoDoBO(BOSistema* sistema, const char* classe, const char* membro)
{
    if (!sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
    sistema->FecharConexao(QStringLiteral("%1.%2").arg(QLatin1String(classe), QLatin1String(membro)));
}

}  // namespace detalhe
