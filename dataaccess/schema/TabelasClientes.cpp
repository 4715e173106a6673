#include "Catalogo.h"
#include "Tabelas.h"

// Customers and their receivables.
void declararTabelasClientes(Catalogo& c)
{
    (void)c;
}
