#include "Catalogo.h"
#include "Tabelas.h"

// Products, their groups, the stock ledger and packaging transfers.
void declararTabelasProdutos(Catalogo& c)
{
    (void)c;
}
