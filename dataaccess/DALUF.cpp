#include "DALUF.h"

DALUF::DALUF() : DAL("DALUF", "UF", {{{"Cd_UF"}}, {{"Ds_SiglaUF"}, UsoConsultar}}) {}

// No stored state has the code 0.
QString DALUF::origemDaInclusao() const
{
    return QStringLiteral("Select * From UF Where Cd_UF = 0");
}
