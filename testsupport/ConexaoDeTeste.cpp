#include "ConexaoDeTeste.h"

#include "Erro.h"

namespace teste {

void ConexaoDeTeste::abrirNativo()
{
    if (falhasGenericasPendentes > 0) {
        --falhasGenericasPendentes;
        throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("Servidor ocupado"), QStringLiteral("Provider"));
    }
    db::Connection::abrirNativo();
    ++aberturas;
    prazosDasAberturas.append(ConnectionTimeout());
}

}  // namespace teste
