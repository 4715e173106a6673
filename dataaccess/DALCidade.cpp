#include "DALCidade.h"

DALCidade::DALCidade() : DAL("DALCidade", "Cidade", {{{"Cd_Cidade"}}}, {"Cd_Cidade"}) {}

// No stored city has the code 0.
QString DALCidade::origemDaInclusao() const
{
    return QStringLiteral("Select * From Cidade Where Cd_Cidade = 0");
}
