#include "VOConPag.h"

#include "Erro.h"

#include <limits>

VO_TABELA(VOConPag, VOCONPAG_PROPRIEDADES)

// Offered as a long, kept in 16 bits: a term that does not fit fails and the
// term held stays.
void VOConPag::setQt_DiasPrazo(int32_t valor)
{
    if (valor < std::numeric_limits<int16_t>::min() || valor > std::numeric_limits<int16_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    m_Qt_DiasPrazo = valor;
}
