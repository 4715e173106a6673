#include "DALFuncao.h"

DALFuncao::DALFuncao() : DAL("DALFuncao", "Funcao", {{{"Cd_Funcao"}}})
{
}
