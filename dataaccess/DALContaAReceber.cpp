#include "DALContaAReceber.h"

DALContaAReceber::DALContaAReceber()
    : DAL("DALContaAReceber", "ContaAReceber", {{{"Cd_PessoaUsuaria", "Cd_ContaAReceber"}}}, {"Cd_ContaAReceber"})
{}
