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
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida (nenhuma caixa de mensagem instalada)"),
                   QStringLiteral("CaixaMensagem"));
    }
    return *caixa;
}
