#include "DALAutomacaoBomba.h"

DALAutomacaoBomba::DALAutomacaoBomba() : DAL("DALAutomacaoBomba", "AutomacaoBomba", {{{"Cd_PessoaUsuaria"}}}) {}
