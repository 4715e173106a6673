/*
 * Sets up the table, keyed by company and account code.
 */
#include "DALContaContabil.h"

DALContaContabil::DALContaContabil()
    : DAL("DALContaContabil", "ContaContabil", {{{"Cd_PessoaUsuaria", "Cd_ContaContabil"}}})
{
}
