#include "DALEstadoCivil.h"

DALEstadoCivil::DALEstadoCivil() : DAL("DALEstadoCivil", "EstadoCivil", {{{"Cd_EstadoCivil"}}})
{
}
