#include "DALTipoCartaoCliente.h"

DALTipoCartaoCliente::DALTipoCartaoCliente() : DAL("DALTipoCartaoCliente", "TipoCartaoCliente", {{{"Cd_TipoCartao"}}})
{
}
