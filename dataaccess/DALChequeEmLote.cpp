#include "DALChequeEmLote.h"

DALChequeEmLote::DALChequeEmLote()
    : DAL("DALChequeEmLote", "ChequeEmLote", {{{"Cd_PessoaUsuaria", "No_LoteSaidaCheque", "No_Recebimento"}}})
{
}
