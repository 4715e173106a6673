#include "DALTributosDespesa.h"

// The rate is part of the key at any value: a rate-free line, whose rate is
// 0, is found again like any other.
DALTributosDespesa::DALTributosDespesa()
    : DAL("DALTributosDespesa", "TributosDespesa",
          {{.colunas = {"Cd_PessoaUsuaria", "No_Despesa", "Cd_Cfop", "No_SitTributaria", "Tx_Icms"},
            .exigidas = QStringList{"Cd_PessoaUsuaria", "No_Despesa", "Cd_Cfop", "No_SitTributaria"}}})
{
}
