#pragma once

#include "CaixaMensagem.h"

#include <QStringList>

namespace teste {

// A message box that answers OK to anything and keeps what it showed, for
// boxes whose text comes from the system (a database's or a file's error).
// It installs itself while it lives.
class CaixaQueAnota : public CaixaMensagem {
public:
    CaixaQueAnota();
    ~CaixaQueAnota() override;
    CaixaQueAnota(const CaixaQueAnota&) = delete;
    CaixaQueAnota& operator=(const CaixaQueAnota&) = delete;

    QStringList textos;
    QStringList titulos;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes, IconeMsgBox icone,
                          BotaoPadraoMsgBox padrao) override;

private:
    CaixaMensagem* m_anterior;
};

}  // namespace teste
