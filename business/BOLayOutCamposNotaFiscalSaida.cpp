#include "BOLayOutCamposNotaFiscalSaida.h"

BOLayOutCamposNotaFiscalSaida::BOLayOutCamposNotaFiscalSaida() : BO("BOLayOutCamposNotaFiscalSaida") {}

void BOLayOutCamposNotaFiscalSaida::alterarLinha(bool Ic_Salvando)
{
    dal().Alterar(Ic_Salvando, false, false);
}
