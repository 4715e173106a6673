#include "DALBanco.h"

DALBanco::DALBanco() : DAL("DALBanco", "Banco", {{{"Cd_Banco"}}}) {}
