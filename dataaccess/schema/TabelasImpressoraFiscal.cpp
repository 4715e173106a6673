#include "Catalogo.h"
#include "Tabelas.h"

// Fiscal printers, their issued-document log and their days.
void declararTabelasImpressoraFiscal(Catalogo& c)
{
    (void)c;
}
