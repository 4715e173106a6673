#include "DALCartao.h"

DALCartao::DALCartao() : DAL("DALCartao", "Cartao", {{{"Cd_PessoaUsuaria", "Cd_TipoCartao", "Cd_Cartao"}}}) {}
