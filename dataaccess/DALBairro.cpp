#include "DALBairro.h"

DALBairro::DALBairro() : DAL("DALBairro", "Bairro", {{{"Cd_Bairro"}}}, {"Cd_Bairro"}) {}

// No stored district has the code 0.
QString DALBairro::origemDaInclusao() const
{
    return QStringLiteral("Select * From Bairro Where Cd_Bairro = 0");
}
