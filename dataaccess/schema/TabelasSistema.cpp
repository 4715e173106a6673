#include "Catalogo.h"
#include "Tabelas.h"

using namespace tipos;

void declararTabelasSistema(Catalogo& c)
{
    // One row: the schema version of the database.
    c.tabela("Parametro")
        .coluna("No_VersaoBD", Long, NaoNulo);
}
