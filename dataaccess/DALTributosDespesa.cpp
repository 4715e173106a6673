#include "DALTributosDespesa.h"

DALTributosDespesa::DALTributosDespesa()
    : DAL("DALTributosDespesa", "TributosDespesa",
          {{{"Cd_PessoaUsuaria", "No_Despesa", "Cd_Cfop", "No_SitTributaria", "Tx_Icms"}}})
{
}
