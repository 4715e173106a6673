#include "DALPonVen.h"

DALPonVen::DALPonVen() : DAL("DALPonVen", "PonVen", {{{"Cd_PessoaUsuaria", "Cd_PonVen"}}}, {"Cd_PonVen"}) {}
