#include "DALPagamentoPorLanCcPessoa.h"

DALPagamentoPorLanCcPessoa::DALPagamentoPorLanCcPessoa()
    : DAL("DALPagamentoPorLanCcPessoa", "PagamentoPorLanCcPessoa",
          {{{"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa", "Cd_PessoaUsuaria", "Cd_Pagamento"},
            UsoTodos,
            UsoExcluir},
           {{"Cd_PessoaUsuaria", "Cd_Pagamento"}}})
{
}
