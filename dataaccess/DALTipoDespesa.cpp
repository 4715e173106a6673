#include "DALTipoDespesa.h"

DALTipoDespesa::DALTipoDespesa()
    : DAL("DALTipoDespesa", "TipoDespesa",
          {{{"Cd_Despesa"}, UsoExcluir}, {{"Cd_Despesa"}, UsoConsultar | UsoAlterar, false}})
{
}
