#include "MensagemProcessamento.h"

void MensagemProcessamento::cmdCancelar_Click()
{
    setAcao(Acao() + QStringLiteral(" - Cancelando."));
    m_cancelado = true;
}
