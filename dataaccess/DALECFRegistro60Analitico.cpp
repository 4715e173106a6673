/*
 * Binds the record to its four-column key, Ds_TipoRegistro setting a day's rows apart.
 */
#include "DALECFRegistro60Analitico.h"

DALECFRegistro60Analitico::DALECFRegistro60Analitico()
    : DAL("DALECFRegistro60Analitico", "ECFRegistro60Analitico",
          {{{"Cd_PessoaUsuaria", "No_Impressora", "Ds_TipoRegistro", "Dt_Movimento"}}})
{
}
