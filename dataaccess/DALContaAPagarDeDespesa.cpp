/*
 * Sets up the table with two keys: company and bill, company and expense.
 */
#include "DALContaAPagarDeDespesa.h"

DALContaAPagarDeDespesa::DALContaAPagarDeDespesa()
    : DAL("DALContaAPagarDeDespesa", "ContaAPagarDeDespesa",
          {{{"Cd_PessoaUsuaria", "No_ContasAPagar"}}, {{"Cd_PessoaUsuaria", "No_Despesa"}}})
{
}
