/*
 * Stores the flag before calling aplicarLocked, so overrides already see the new Locked().
 */
#include "ControleVB.h"

void ControleVB::setLocked(bool Locked)
{
    m_locked = Locked;
    aplicarLocked(Locked);
}
