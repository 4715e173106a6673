/*
 * Ties the invoice series to their table; the behaviour is inherited.
 */
#include "DALSerieNF.h"

DALSerieNF::DALSerieNF() : DAL("DALSerieNF", "SerieNF", {{{"Cd_PessoaUsuaria", "Cd_Serie"}}}) {}
