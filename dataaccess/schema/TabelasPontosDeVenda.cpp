#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOPDV.h"
#include "VOPonVen.h"

using namespace tipos;

// Each user company's sale points and point-of-sale terminals. The cash
// shift now responsible for a sale point is kept as a plain code, null when
// none.
void declararTabelasPontosDeVenda(Catalogo& c)
{
    colunasDoRegistro(c.tabela("PonVen"), VOPonVen::Tabela(), {{"Nm_PonVen", VarChar(40)}})
        .chave({"Cd_PessoaUsuaria", "Cd_PonVen"})
        .estrangeira("FK_PonVen_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // A terminal's database is named for the cash-movement import that
    // connects to it.
    colunasDoRegistro(c.tabela("ZAV"), VOPDV::Tabela(),
                      {{"Nm_ZAV", VarChar(20)},
                       {"Nm_BancoDeDados", VarChar(50)},
                       {"Ds_InstanciaBancoDeDados", VarChar(50)}})
        .chave({"Cd_PessoaUsuaria", "Cd_ZAV"})
        .indice("XIF222ZAV", {"Cd_PessoaUsuaria"})
        .retirados({"R_304"})
        .estrangeira("FK_ZAV_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
}
