#include "DALAtividadeEconomica.h"

DALAtividadeEconomica::DALAtividadeEconomica()
    : DAL("DALAtividadeEconomica", "AtividadeEconomica", {{{"Cd_AtividadeEconomica"}}})
{
}
