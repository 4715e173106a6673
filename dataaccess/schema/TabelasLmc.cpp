#include "Catalogo.h"
#include "Tabelas.h"

// Fuel book pages, pipe systems and their stock reconciliations.
void declararTabelasLmc(Catalogo& c)
{
    (void)c;
}
