#pragma once

#include "CaixaMensagem.h"

#include <QStringList>

namespace teste {

// The boxes of one step answered OK and kept, for a text the engine words;
// installed while it lives, over the box it replaced.
class CaixasAnotadas : public CaixaMensagem {
public:
    CaixasAnotadas() : m_anterior(CaixaMensagem::instalar(this)) {}
    ~CaixasAnotadas() override { CaixaMensagem::instalar(m_anterior); }
    CaixasAnotadas(const CaixasAnotadas&) = delete;
    CaixasAnotadas& operator=(const CaixasAnotadas&) = delete;

    QStringList textos;
    QStringList titulos;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox, IconeMsgBox,
                          BotaoPadraoMsgBox) override
    {
        textos << texto;
        titulos << titulo;
        return vbOK;
    }

private:
    CaixaMensagem* m_anterior;
};

}  // namespace teste
