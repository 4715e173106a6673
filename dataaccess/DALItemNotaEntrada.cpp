#include "DALItemNotaEntrada.h"

DALItemNotaEntrada::DALItemNotaEntrada()
    : DAL("DALItemNotaEntrada", "ItemNotaEntrada", {{{"Cd_PessoaUsuaria", "No_Item", "No_Entrada"}}})
{
}

QString DALItemNotaEntrada::origemDaInclusao() const
{
    return QStringLiteral("Select * From ItemNotaEntrada Where No_Entrada = 0");
}
