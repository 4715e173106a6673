#include "Catalogo.h"
#include "LayOutPadraoDaNotaSaida.h"
#include "Tabelas.h"

using namespace tipos;

// Print layouts of the outgoing invoice form; the user company 1 starts
// with the default one.
void declararTabelasLayOuts(Catalogo& c)
{
    constexpr int32_t empresa = 1;
    LayOutPadraoDaNotaSaida::linhaDoFormulario(c.tabela("LayOutNotaFiscalSaida"), empresa)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Qt_LarguraPapel", Long, NaoNulo)
        .coluna("Qt_ComprimentoPapel", Long, NaoNulo)
        .coluna("Qt_DistanciaDoTopoUltimoItem", Long)
        .coluna("Qt_DistanciaDoTopoPrimeiroItem", Long)
        .coluna("Qt_DistanciaDoTopoLinhaObservacao", Long)
        .coluna("No_LocalNFCanhoto", Long)
        .chave({"Cd_PessoaUsuaria"})
        .estrangeira("R_188", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // A layout row cannot go while field rows of its company remain.
    LayOutPadraoDaNotaSaida::linhasDosCampos(c.tabela("LayOutCamposNotaFiscalSaida"), empresa)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Nm_Campo", VarChar(30), NaoNulo)
        .coluna("Qt_Caracter", Long, NaoNulo)
        .coluna("Qt_DistanciaTopoEmMilimetro", Long, NaoNulo)
        .coluna("Qt_DistanciaEsquerdaEmMilimetro", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Nm_Campo"})
        .indice("XIF220LayOutCamposNotaFiscalSaida", {"Cd_PessoaUsuaria"})
        .estrangeira("R_302", {"Cd_PessoaUsuaria"}, "LayOutNotaFiscalSaida");
}
