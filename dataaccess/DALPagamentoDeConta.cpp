#include "DALPagamentoDeConta.h"

DALPagamentoDeConta::DALPagamentoDeConta()
    : DAL("DALPagamentoDeConta", "PagamentoDeConta",
          {{{"Cd_PessoaUsuaria", "No_ContasAPagar", "Cd_Pagamento"}, UsoTodos, UsoExcluir}})
{
}
