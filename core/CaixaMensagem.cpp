#include "CaixaMensagem.h"

#include "Erro.h"

#include <atomic>

namespace {
std::atomic<CaixaMensagem*> instalada{nullptr};
}

CaixaMensagem* CaixaMensagem::instalar(CaixaMensagem* caixa)
{
    return instalada.exchange(caixa);
}

CaixaMensagem& CaixaMensagem::atual()
{
    CaixaMensagem* caixa = instalada.load();
    if (!caixa) {
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Object variable or With block variable not set (no message box installed)"),
                   QStringLiteral("CaixaMensagem"));
    }
    return *caixa;
}
