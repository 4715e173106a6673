#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOPonVen.h"

using namespace tipos;

// Each user company's sale points. The cash shift now responsible for one is
// kept as a plain code, null when none.
void declararTabelasPontosDeVenda(Catalogo& c)
{
    colunasDoRegistro(c.tabela("PonVen"), VOPonVen::Tabela(), {{"Nm_PonVen", VarChar(40)}})
        .chave({"Cd_PessoaUsuaria", "Cd_PonVen"})
        .estrangeira("FK_PonVen_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
}
