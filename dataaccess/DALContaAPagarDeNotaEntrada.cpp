/*
 * Sets up the link between invoice and bill: a five-column key, plus company and bill under
 * UsoConsultar.
 */
#include "DALContaAPagarDeNotaEntrada.h"

DALContaAPagarDeNotaEntrada::DALContaAPagarDeNotaEntrada()
    : DAL("DALContaAPagarDeNotaEntrada", "ContaAPagarDeNotaEntrada",
          {{{"Cd_PessoaUsuaria", "No_ContasAPagar", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"}},
           {{"Cd_PessoaUsuaria", "No_ContasAPagar"}, UsoConsultar}})
{
}
