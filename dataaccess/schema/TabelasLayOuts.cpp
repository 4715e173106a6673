#include "Catalogo.h"
#include "Tabelas.h"

using namespace tipos;

// Print layouts of the outgoing invoice form.
void declararTabelasLayOuts(Catalogo& c)
{
    c.tabela("LayOutNotaFiscalSaida")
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
    c.tabela("LayOutCamposNotaFiscalSaida")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Nm_Campo", VarChar(30), NaoNulo)
        .coluna("Qt_Caracter", Long, NaoNulo)
        .coluna("Qt_DistanciaTopoEmMilimetro", Long, NaoNulo)
        .coluna("Qt_DistanciaEsquerdaEmMilimetro", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Nm_Campo"})
        .indice("XIF220LayOutCamposNotaFiscalSaida", {"Cd_PessoaUsuaria"})
        .estrangeira("R_302", {"Cd_PessoaUsuaria"}, "LayOutNotaFiscalSaida");
}
