/*
 * Binds the special prices to their three-part key; the insert starts from a query on an all-zero
 * key.
 */
#include "DALCondEspecialPreco.h"

DALCondEspecialPreco::DALCondEspecialPreco()
    : DAL("DALCondEspecialPreco", "CondEspecialPreco", {{{"Cd_PessoaUsuaria", "Cd_Cliente", "Cd_Produto"}}})
{
}

QString DALCondEspecialPreco::origemDaInclusao() const
{
    return QStringLiteral("Select * From CondEspecialPreco Where Cd_PessoaUsuaria = 0 and Cd_Produto = 0 and "
                          "Cd_Cliente = 0");
}
