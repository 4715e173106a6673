#include "Catalogo.h"
#include "Tabelas.h"

using namespace tipos;

// The company's standing note of a fuel, printed ahead of the day's notes on
// each page of the fuel book.
void declararTabelasParametroLmc(Catalogo& c)
{
    c.tabela("ParametroLmc")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Ds_Observacao", VarChar(250))
        .chave({"Cd_PessoaUsuaria", "Cd_Produto"})
        .estrangeira("R_298", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto");
}
