#pragma once

#include "CaixaMensagem.h"

// The message box on the desktop: a QMessageBox named "CaixaMensagem", run
// through the modal runner. Closing it without a button gives the answer
// that backs out.
class CaixaMensagemQt : public CaixaMensagem {
protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes, IconeMsgBox icone,
                          BotaoPadraoMsgBox padrao) override;
};
