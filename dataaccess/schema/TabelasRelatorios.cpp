#include "Catalogo.h"
#include "Tabelas.h"

// Report work tables filled before a report prints.
void declararTabelasRelatorios(Catalogo& c)
{
    (void)c;
}
