#include "Catalogo.h"
#include "Tabelas.h"

// Print layouts of the outgoing invoice form.
void declararTabelasLayOuts(Catalogo& c)
{
    (void)c;
}
