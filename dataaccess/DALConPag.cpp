/*
 * Binds the payment terms record to its table and key.
 */
#include "DALConPag.h"

DALConPag::DALConPag() : DAL("DALConPag", "ConPag", {{{"Cd_PessoaUsuaria", "Cd_ConPag"}}}, {"Cd_ConPag"}) {}
