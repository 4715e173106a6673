#pragma once

#include <QString>
#include <cstdint>

// VB's MsgBox constants: buttons, icon and default button of a box, and the
// answer it gives back.
enum BotoesMsgBox : int32_t {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
};

enum IconeMsgBox : int32_t {
    vbSemIcone = 0,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

enum BotaoPadraoMsgBox : int32_t {
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum RespostaMsgBox : int32_t {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The modal message box that library code shows. The programs install a
// window, tests a scripted box; with none installed, showing a box raises
// error 91 rather than wait for an answer nobody can give.
class CaixaMensagem {
public:
    virtual ~CaixaMensagem() = default;

    RespostaMsgBox mostrar(const QString& texto, const QString& titulo, BotoesMsgBox botoes,
                           IconeMsgBox icone, BotaoPadraoMsgBox padrao = vbDefaultButton1);

    // The boxes answered so far in this process, whichever box showed them.
    static uint64_t respondidas();

    // Installs the process's box (nullptr removes it); returns the one it replaces.
    static CaixaMensagem* instalar(CaixaMensagem* caixa);
    // The installed box; raises 91 when there is none.
    static CaixaMensagem& atual();

protected:
    virtual RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes,
                                  IconeMsgBox icone, BotaoPadraoMsgBox padrao) = 0;
};
