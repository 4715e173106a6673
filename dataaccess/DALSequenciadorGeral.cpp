#include "DALSequenciadorGeral.h"

DALSequenciadorGeral::DALSequenciadorGeral() : DAL("DALSequenciadorGeral", "SequenciadorGeral", {{{"Nm_Atributo"}}})
{
}
