#include "DALPonVens.h"

#include "VOPonVen.h"

db::Recordset& DALPonVens::ConsultarTodasRs()
{
    return consultarDaEmpresa("DALPonVens", "ConsultarTodasRs", VOPonVen(), QStringLiteral("PonVen"),
                              QStringLiteral("Cd_PonVen"));
}
