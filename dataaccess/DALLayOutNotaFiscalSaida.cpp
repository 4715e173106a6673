#include "DALLayOutNotaFiscalSaida.h"

DALLayOutNotaFiscalSaida::DALLayOutNotaFiscalSaida()
    : DALSalvavel("DALLayOutNotaFiscalSaida", "LayOutNotaFiscalSaida", {{{"Cd_PessoaUsuaria"}}})
{
}
