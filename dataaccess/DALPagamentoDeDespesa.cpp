#include "DALPagamentoDeDespesa.h"

DALPagamentoDeDespesa::DALPagamentoDeDespesa()
    : DAL("DALPagamentoDeDespesa", "PagamentoDeDespesa",
          {{{"Cd_PessoaUsuaria", "No_Despesa", "Cd_Pagamento"}},
           {{"Cd_PessoaUsuaria", "Cd_Pagamento"}, UsoConsultar | UsoExcluir},
           {{"Cd_PessoaUsuaria", "No_Despesa"}, UsoConsultar | UsoExcluir}})
{
}
