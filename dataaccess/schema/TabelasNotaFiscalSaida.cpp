#include "Catalogo.h"
#include "Tabelas.h"

// Outgoing invoices and their items.
void declararTabelasNotaFiscalSaida(Catalogo& c)
{
    (void)c;
}
