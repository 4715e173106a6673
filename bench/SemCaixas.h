#pragma once

#include "CaixaMensagem.h"

#include <cstdio>
#include <cstdlib>

// No box is expected in a bench; one shown stops it with its text. While it
// lives it is the installed message box.
class SemCaixas : public CaixaMensagem {
public:
    SemCaixas() : m_anterior(CaixaMensagem::instalar(this)) {}
    ~SemCaixas() override { CaixaMensagem::instalar(m_anterior); }
    SemCaixas(const SemCaixas&) = delete;
    SemCaixas& operator=(const SemCaixas&) = delete;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox, IconeMsgBox,
                          BotaoPadraoMsgBox) override
    {
        std::fprintf(stderr, "unexpected message box: %s / %s\n", qPrintable(titulo), qPrintable(texto));
        std::abort();
    }

private:
    CaixaMensagem* m_anterior;
};
