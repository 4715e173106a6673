#include "Catalogo.h"
#include "Tabelas.h"

using namespace tipos;

// Consolidated stock of a reference date: each product's stock, average cost
// and ICMS credit to recover on that day, one set of rows per company and
// date (the date alone, no time). The quantity has three decimal places and
// the two values four; the catalogue's money type, four fixed places, is the
// closest fixed-point kind both engines share.
void declararTabelasEstoqueConsolidado(Catalogo& c)
{
    c.tabela("EstoqueConsolidado")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Dt_Referencia", DateTime, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Vl_CustoMedio", Money)
        .coluna("Qt_Estoque", Money)
        .coluna("Vl_IcmsRecuperar", Money)
        .chave({"Cd_PessoaUsuaria", "Dt_Referencia", "Cd_Produto"})
        .indice("XIF154EstoqueConsolidado", {"Cd_PessoaUsuaria"})
        .indice("XIF155EstoqueConsolidado", {"Cd_PessoaUsuaria", "Cd_Produto"})
        .indice("EstoqueConsolidado_Empresa", {"Cd_PessoaUsuaria"})
        .indice("EstoqueConsolidado_Produto", {"Cd_PessoaUsuaria", "Cd_Produto"})
        .indice("EstoqueConsolidado_01", {"Cd_PessoaUsuaria", "Dt_Referencia", "Qt_Estoque"})
        .estrangeira("FK_EstoqueConsolidado_Produto", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .estrangeira("FK_EstoqueConsolidado_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .retirados({"R_216", "R_217"});

    // The list's computed total.
    c.registrarNomes({"Vl_Total"});
}
