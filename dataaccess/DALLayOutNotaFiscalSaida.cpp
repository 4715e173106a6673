#include "DALLayOutNotaFiscalSaida.h"

DALLayOutNotaFiscalSaida::DALLayOutNotaFiscalSaida()
    : DAL("DALLayOutNotaFiscalSaida", "LayOutNotaFiscalSaida", {{{"Cd_PessoaUsuaria"}}})
{
}
