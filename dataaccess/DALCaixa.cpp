#include "DALCaixa.h"

DALCaixa::DALCaixa() : DAL("DALCaixa", "Caixa", {{{"Cd_PessoaUsuaria", "Cd_Caixa"}}}, {"Cd_Caixa"}) {}
