#include "CaixaQueAnota.h"

namespace teste {

CaixaQueAnota::CaixaQueAnota() : m_anterior(CaixaMensagem::instalar(this)) {}

CaixaQueAnota::~CaixaQueAnota()
{
    CaixaMensagem::instalar(m_anterior);
}

RespostaMsgBox CaixaQueAnota::exibir(const QString& texto, const QString& titulo, BotoesMsgBox, IconeMsgBox,
                                     BotaoPadraoMsgBox)
{
    textos << texto;
    titulos << titulo;
    return vbOK;
}

}  // namespace teste
