#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOFecDiario.h"

using namespace tipos;

// The closed days of each user company, with the closing's report, and the
// names the closing's queries give their computed columns.
void declararTabelasFechamentoDiario(Catalogo& c)
{
    // A closing's report can run to tens of thousands of characters.
    colunasDoRegistro(c.tabela("FecDiario"), VOFecDiario::Tabela(), {{"Ds_Resultado", LongText}})
        .chave({"Cd_PessoaUsuaria", "Dt_FecDiario"})
        .estrangeira("FK_FecDiario_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    c.registrarNomes({"SomaDeVl_TotalLiquido", "Qt_BaixasDoAbastecimento", "SomaDeVl_DescontoCF", "SomaDeVl_TotSer",
                      "SomaDeVl_JurosRec", "SomaDeVl_AcrPag", "SomaDeVl_DesPag", "SomaDeVl_Amortizacao",
                      "SomaDeVl_Lancamento", "SomaDeVl_Resultado", "SomaDeVl_Resultado01", "SomaDeVl_Resultado02",
                      "SomaDeVl_Resultado03", "SomaDeVl_Resultado04", "SomaDeVl_Resultado05",
                      "SomaDeVl_Resultado06", "SomaDeVl_Resultado07", "SomaDeVl_Resultado08",
                      "SomaDeVl_Resultado09", "SomaDeVl_Resultado10", "SomaDeVl_Resultado11",
                      "SomaDeVl_Resultado12"});
}
