#include "BOLayOutNotaFiscalSaida.h"

BOLayOutNotaFiscalSaida::BOLayOutNotaFiscalSaida() : BO("BOLayOutNotaFiscalSaida") {}

void BOLayOutNotaFiscalSaida::alterarLinha(bool Ic_Salvando)
{
    dal().Alterar(Ic_Salvando, false, false);
}
