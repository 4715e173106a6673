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
        throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Object variable or With block variable not set"));
    sistema->FecharConexao(QStringLiteral("%1.%2").arg(QLatin1String(classe), QLatin1String(membro)));
}

}  // namespace detalhe
