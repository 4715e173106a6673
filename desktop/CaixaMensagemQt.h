#pragma once

#include "CaixaMensagem.h"

// The message box on the desktop: a QMessageBox named "CaixaMensagem", run
// through the modal runner. Closing it without a button gives the answer
// that backs out.
class CaixaMensagemQt : public CaixaMensagem {
public:
    // Whether a box is up now: the window it took the activation from gets
    // it back as the box closes, by no act of the person.
    static bool naTela();

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes, IconeMsgBox icone,
                          BotaoPadraoMsgBox padrao) override;
};
