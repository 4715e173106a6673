#include "DALGrupoNBM.h"

DALGrupoNBM::DALGrupoNBM() : DAL("DALGrupoNBM", "GrupoNBM", {{{"Cd_GrupoNBM"}}}) {}

QString DALGrupoNBM::origemDaInclusao() const
{
    return QStringLiteral("Select * From GrupoNBM Where Cd_GrupoNBM = 0");
}
