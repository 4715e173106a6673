#include "DALNaturezaProduto.h"

DALNaturezaProduto::DALNaturezaProduto()
    : DAL("DALNaturezaProduto", "NaturezaProduto", {{{"Cd_Natureza"}}}, {"Cd_Natureza"})
{
}
