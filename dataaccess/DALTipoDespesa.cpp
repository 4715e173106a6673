#include "DALTipoDespesa.h"

DALTipoDespesa::DALTipoDespesa()
    : DAL("DALTipoDespesa", "TipoDespesa",
          {{{"Cd_Despesa"}, UsoExcluir}, {.colunas = {"Cd_Despesa"}, .usos = UsoConsultar | UsoAlterar, .exigidas = QStringList{}}})
{
}
