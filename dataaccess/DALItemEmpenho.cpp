#include "DALItemEmpenho.h"

DALItemEmpenho::DALItemEmpenho()
    : DAL("DALItemEmpenho", "ItemEmpenho", {{{"Cd_PessoaUsuaria", "Cd_Cliente", "Id_Empenho", "No_Item"}}})
{
}

QString DALItemEmpenho::origemDaInclusao() const
{
    return QStringLiteral("Select * From ItemEmpenho Where Cd_PessoaUsuaria = 0 and Cd_Cliente = 0 and "
                          "Id_Empenho = '' and No_Item = 0");
}
