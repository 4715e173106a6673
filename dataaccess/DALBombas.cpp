/*
 * Opens the user company's nozzle rows through the inherited list query.
 */
#include "DALBombas.h"

#include "VOBomba.h"

db::Recordset& DALBombas::ConsultarTodasRs()
{
    return consultarDaEmpresa("DALBombas", "ConsultarTodasRs", VOBomba(), QStringLiteral("Bomba"),
                              QStringLiteral("Cd_Bomba"));
}
