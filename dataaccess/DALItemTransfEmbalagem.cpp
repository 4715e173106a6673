#include "DALItemTransfEmbalagem.h"

DALItemTransfEmbalagem::DALItemTransfEmbalagem()
    : DAL("DALItemTransfEmbalagem", "ItemTransfEmbalagem", {{{"Cd_PessoaUsuaria", "No_Transferencia"}}},
          {"No_Transferencia"})
{
}

QString DALItemTransfEmbalagem::origemDaInclusao() const
{
    return QStringLiteral("Select * From ItemTransfEmbalagem Where Cd_PessoaUsuaria = 0 and No_Transferencia = 0");
}
