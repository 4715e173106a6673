/*
 * Ties the sale restrictions to their table and gives the base class the query its insert starts
 * from.
 */
#include "DALRestricaoDeVenda.h"

DALRestricaoDeVenda::DALRestricaoDeVenda()
    : DAL("DALRestricaoDeVenda", "RestricaoDeVenda", {{{"Cd_PessoaUsuaria", "Cd_Cliente", "Cd_Produto"}}})
{
}

QString DALRestricaoDeVenda::origemDaInclusao() const
{
    return QStringLiteral("Select * From RestricaoDeVenda Where Cd_PessoaUsuaria = 0 and Cd_Cliente = 0 and "
                          "Cd_Produto = 0");
}
