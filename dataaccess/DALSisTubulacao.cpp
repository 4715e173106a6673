/*
 * Ties the pipe systems to their table; the behaviour is inherited.
 */
#include "DALSisTubulacao.h"

DALSisTubulacao::DALSisTubulacao() : DAL("DALSisTubulacao", "SisTubulacao", {{{"Cd_PessoaUsuaria", "Cd_SisTubulacao"}}})
{
}
