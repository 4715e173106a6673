#include "DALTipoCartao.h"

DALTipoCartao::DALTipoCartao() : DAL("DALTipoCartao", "TipoCartao", {{{"Cd_TipoCartao"}}}) {}
