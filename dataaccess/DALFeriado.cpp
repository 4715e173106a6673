#include "DALFeriado.h"

DALFeriado::DALFeriado() : DAL("DALFeriado", "Feriado", {{{"Dt_Feriado"}}})
{
}
