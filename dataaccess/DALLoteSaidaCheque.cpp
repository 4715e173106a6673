#include "DALLoteSaidaCheque.h"

DALLoteSaidaCheque::DALLoteSaidaCheque()
    : DAL("DALLoteSaidaCheque", "LoteSaidaCheque", {{{"Cd_PessoaUsuaria", "No_LoteSaidaCheque"}}})
{
}

QString DALLoteSaidaCheque::origemDaInclusao() const
{
    return QStringLiteral("Select * From LoteSaidaCheque where Cd_PessoaUsuaria =0 and No_LoteSaidaCheque = 0");
}
