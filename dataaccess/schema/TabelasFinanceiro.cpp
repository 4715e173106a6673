#include "Catalogo.h"
#include "Tabelas.h"

// Chart of accounts, expenses and their items.
void declararTabelasFinanceiro(Catalogo& c)
{
    (void)c;
}
