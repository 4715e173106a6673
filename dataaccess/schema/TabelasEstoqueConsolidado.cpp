#include "Catalogo.h"
#include "Tabelas.h"

// Consolidated stock of a reference date.
void declararTabelasEstoqueConsolidado(Catalogo& c)
{
    (void)c;
}
