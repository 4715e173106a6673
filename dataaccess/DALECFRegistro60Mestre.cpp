/*
 * Binds the record to its table and three-column key.
 */
#include "DALECFRegistro60Mestre.h"

DALECFRegistro60Mestre::DALECFRegistro60Mestre()
    : DAL("DALECFRegistro60Mestre", "ECFRegistro60Mestre", {{{"Cd_PessoaUsuaria", "No_Impressora", "Dt_Movimento"}}})
{
}
