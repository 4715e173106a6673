/*
 * Keeps the progress text and signals it when it changes.
 */
#include "AutomacaoDeBombas.h"

void AutomacaoDeBombas::mudarAndamento(const QString& texto)
{
    if (texto == m_andamento)
        return;
    m_andamento = texto;
    emit MudouAndamento(m_andamento);
}
