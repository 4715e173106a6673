#pragma once

#include "CaixaMensagem.h"

#include <deque>
#include <vector>

namespace teste {

// A message box answered from the test's script. It installs itself while it
// lives (and puts back the box it replaced). The test queues the boxes it
// expects, in order, with their answers. A box that differs from the next
// expected one, or comes when none is expected, fails the test and gets the
// answer that backs out (No, Cancel, Abort; OK when alone); boxes still
// expected at destruction fail the test.
class CaixaMensagemRoteirizada : public CaixaMensagem {
public:
    struct Caixa {
        QString texto;
        QString titulo;
        BotoesMsgBox botoes = vbOKOnly;
        IconeMsgBox icone = vbSemIcone;
        BotaoPadraoMsgBox padrao = vbDefaultButton1;
        bool operator==(const Caixa&) const = default;
    };

    CaixaMensagemRoteirizada();
    ~CaixaMensagemRoteirizada() override;
    CaixaMensagemRoteirizada(const CaixaMensagemRoteirizada&) = delete;
    CaixaMensagemRoteirizada& operator=(const CaixaMensagemRoteirizada&) = delete;

    // Queues the next expected box; the answer must be one of its buttons.
    void esperar(const Caixa& caixa, RespostaMsgBox resposta);
    // Every box shown, expected or not, in order.
    const std::vector<Caixa>& mostradas() const { return m_mostradas; }
    size_t pendentes() const { return m_roteiro.size(); }

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes,
                          IconeMsgBox icone, BotaoPadraoMsgBox padrao) override;

private:
    struct Esperada {
        Caixa caixa;
        RespostaMsgBox resposta;
    };
    std::deque<Esperada> m_roteiro;
    std::vector<Caixa> m_mostradas;
    CaixaMensagem* m_anterior;
};

}  // namespace teste
