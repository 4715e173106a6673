#include "BOLayOutNotaFiscalSaida.h"

BOLayOutNotaFiscalSaida::BOLayOutNotaFiscalSaida() : BO("BOLayOutNotaFiscalSaida") {}
