/*
 * Holds the installed message box and the count of answers in atomics shared by the whole process.
 * Callers get the box from atual and call mostrar, which wraps the exibir that a concrete box
 * implements.
 */
#include "CaixaMensagem.h"

#include "Erro.h"

#include <atomic>

namespace {
std::atomic<CaixaMensagem*> instalada{nullptr};
std::atomic<uint64_t> respondidasAteAqui{0};
}  // namespace

RespostaMsgBox CaixaMensagem::mostrar(const QString& texto, const QString& titulo, BotoesMsgBox botoes,
                                      IconeMsgBox icone, BotaoPadraoMsgBox padrao)
{
    // The count rises only after exibir returns, so a box that throws adds nothing.
    const RespostaMsgBox resposta = exibir(texto, titulo, botoes, icone, padrao);
    ++respondidasAteAqui;
    return resposta;
}

uint64_t CaixaMensagem::respondidas()
{
    return respondidasAteAqui.load();
}

CaixaMensagem* CaixaMensagem::instalar(CaixaMensagem* caixa)
{
    // Nothing is deleted here; both boxes remain their owners' concern.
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
