#include "DALPagamento.h"

DALPagamento::DALPagamento()
    : DAL("DALPagamento", "Pagamento", {{{"Cd_PessoaUsuaria", "Cd_Pagamento"}}}, {"Cd_Pagamento"})
{
}
