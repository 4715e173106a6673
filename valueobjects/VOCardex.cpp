#include "VOCardex.h"

VO_TABELA(VOCardex, VOCARDEX_PROPRIEDADES)

namespace {
// The width of the Nm_Doc column.
constexpr qsizetype TamanhoDoc = 13;
}  // namespace

// A longer text loses its end: a coupon movement of a six-digit coupon and a
// two-digit item keeps one digit of the item.
void VOCardex::setNm_Doc(QString valor)
{
    m_Nm_Doc = valor.left(TamanhoDoc);
}
