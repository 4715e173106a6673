#include "DALGrupoProduto.h"

DALGrupoProduto::DALGrupoProduto()
    : DAL("DALGrupoProduto", "GrupoProduto", {{{"Cd_GrupoProduto"}}}, {"Cd_GrupoProduto"})
{
}

QString DALGrupoProduto::origemDaInclusao() const
{
    return QStringLiteral("Select * From GrupoProduto Where Cd_GrupoProduto = 0");
}
