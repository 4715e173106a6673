#include "Catalogo.h"
#include "Tabelas.h"

// Payables and their payments.
void declararTabelasContasAPagar(Catalogo& c)
{
    (void)c;
}
