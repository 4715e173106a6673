#include "RetentativaDoCheque.h"

void RetentativaDoCheque::recomecar()
{
    m_tentativas = 1;
    m_ordem = ObjetoPrimario;
}

bool RetentativaDoCheque::outraVez()
{
    if (m_tentativas >= 3)
        return false;
    if (m_tentativas == 2)
        m_ordem = ObjetoSecundario;
    ++m_tentativas;
    return true;
}
