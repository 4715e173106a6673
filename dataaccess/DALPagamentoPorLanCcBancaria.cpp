#include "DALPagamentoPorLanCcBancaria.h"

DALPagamentoPorLanCcBancaria::DALPagamentoPorLanCcBancaria()
    : DAL("DALPagamentoPorLanCcBancaria", "PagamentoPorLanCcBancaria",
          {{{"Cd_PessoaUsuaria", "Cd_Pagamento", "No_LanCcBancaria"}},
           {{"Cd_PessoaUsuaria", "Cd_Pagamento"}, UsoConsultar | UsoExcluir},
           {{"Cd_PessoaUsuaria", "No_LanCcBancaria"}, UsoConsultar | UsoExcluir}})
{
}
