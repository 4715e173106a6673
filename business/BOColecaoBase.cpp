/*
 * Keeps a collection's progress text and signals it.
 */
#include "BOColecaoBase.h"

void BOColecaoBase::setAndamento(const QString& texto)
{
    if (texto == m_andamento)
        return;
    // Stored before emitting, so directly connected slots read the new text.
    m_andamento = texto;
    emit MudouAndamento(m_andamento);
}
