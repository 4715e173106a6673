#include "Catalogo.h"
#include "Tabelas.h"

// Fiscal coupons, their items and receipts, and the summary map.
void declararTabelasCupomFiscal(Catalogo& c)
{
    (void)c;
}
