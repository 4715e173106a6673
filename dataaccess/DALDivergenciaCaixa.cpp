/*
 * Binds the record to its table and two-column key, and supplies the zero-key query behind its
 * inclusions.
 */
#include "DALDivergenciaCaixa.h"

DALDivergenciaCaixa::DALDivergenciaCaixa()
    : DAL("DALDivergenciaCaixa", "DivergenciaCaixa", {{{"Cd_Caixa", "Cd_TipoDivergenciaCaixa"}}})
{
}

QString DALDivergenciaCaixa::origemDaInclusao() const
{
    return QStringLiteral("Select * From DivergenciaCaixa Where Cd_Caixa = 0 and Cd_TipoDivergenciaCaixa = 0");
}
