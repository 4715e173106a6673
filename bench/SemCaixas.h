#pragma once

#include "CaixaMensagem.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

// No box is expected in a bench but the one of this text, if given, given
// the answer (OK unless told); any other stops it with its text. While it
// lives it is the installed message box.
class SemCaixas : public CaixaMensagem {
public:
    explicit SemCaixas(QString aceita = {}, RespostaMsgBox resposta = vbOK)
        : m_aceita(std::move(aceita)), m_resposta(resposta), m_anterior(CaixaMensagem::instalar(this))
    {
    }
    ~SemCaixas() override { CaixaMensagem::instalar(m_anterior); }
    SemCaixas(const SemCaixas&) = delete;
    SemCaixas& operator=(const SemCaixas&) = delete;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox, IconeMsgBox,
                          BotaoPadraoMsgBox) override
    {
        if (!m_aceita.isEmpty() && texto == m_aceita)
            return m_resposta;
        std::fprintf(stderr, "unexpected message box: %s / %s\n", qPrintable(titulo), qPrintable(texto));
        std::abort();
    }

private:
    QString m_aceita;
    RespostaMsgBox m_resposta;
    CaixaMensagem* m_anterior;
};
