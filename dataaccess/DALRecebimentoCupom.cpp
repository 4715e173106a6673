#include "DALRecebimentoCupom.h"

DALRecebimentoCupom::DALRecebimentoCupom()
    : DAL("DALRecebimentoCupom", "RecebimentoCupom",
          {{{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao", "No_Recebimento"}},
           {{"Cd_PessoaUsuaria", "No_Recebimento"}, UsoConsultar}})
{
}
