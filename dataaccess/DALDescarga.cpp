/*
 * Ties the DAL base to table Descarga and its three-column key.
 */
#include "DALDescarga.h"

DALDescarga::DALDescarga()
    : DAL("DALDescarga", "Descarga", {{{"Cd_PessoaUsuaria", "No_Entrada", "No_Tanque"}}})
{
}
