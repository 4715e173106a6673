#include "Catalogo.h"
#include "Tabelas.h"

// Pumps, nozzles, dispensings and the automation settings.
void declararTabelasBombas(Catalogo& c)
{
    (void)c;
}
