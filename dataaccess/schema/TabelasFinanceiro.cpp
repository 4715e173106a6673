#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOConPag.h"
#include "VOContaContabil.h"
#include "VODespesa.h"
#include "VOItemDespesa.h"

using namespace tipos;

// Chart of accounts, expenses and their items, and the customers' payment
// terms.
void declararTabelasFinanceiro(Catalogo& c)
{
    // An absent level is stored as Null, which sorts before every code: each
    // group's own account comes before its sub-accounts. The expense-entry
    // link of the record is no column.
    colunasDoRegistro(c.tabela("ContaContabil"), VOContaContabil::Tabela(), {{"Nm_ContaContabil", VarChar(60)}},
                      {"Cd_LancDespesa"})
        .chave({"Cd_PessoaUsuaria", "Cd_ContaContabil"})
        .indice("XIF138ContaContabil", {"Cd_Despesa"})
        .indice("XIF26ContaContabil", {"Cd_PessoaUsuaria"})
        .indice("ContaContabil_01", {"Cd_Nivel1", "Cd_Nivel2", "Cd_Nivel3"})
        .indice("XIF162ContaContabil", {"Cd_PessoaUsuaria", "Cd_ContaDRE"})
        .estrangeira("FK_ContaContabil_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        // An account without an income-statement account (Null) is bound to none.
        .estrangeira("R_226", {"Cd_PessoaUsuaria", "Cd_ContaDRE"}, "ContaDRE")
        .retirados({"EmpUsu_ConCon", "R_177"});

    // Both numbers come from the general sequencer, so each is unique across
    // companies; the items refer to their expense by Cd_SeqDespesa.
    colunasDoRegistro(c.tabela("Despesa"), VODespesa::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_Despesa"})
        .indice("Despesa_01", {"Cd_SeqDespesa"})
        .estrangeira("FK_Despesa_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // Keyed without the company; the caller numbers the items.
    colunasDoRegistro(c.tabela("ItemDespesa"), VOItemDespesa::Tabela(), {{"Nm_HistoricoComplementar", VarChar(200)}})
        .chave({"Cd_SeqDespesa", "No_ItemDespesa"});

    // The figures of the contribution margin per product and day.
    c.registrarNomes({"Vl_VendaMedio", "Vl_TotalVenda", "Vl_TotalCusto", "Vl_MargemContribuicaoUnitaria",
                      "Vl_TotalMargemContribuicao"});

    colunasDoRegistro(c.tabela("ConPag"), VOConPag::Tabela(), {}, {"Qt_DiasPrazo"})
        .coluna("Qt_DiasPrazo", Long, NaoNulo, "0")
        .chave({"Cd_PessoaUsuaria", "Cd_ConPag"})
        .estrangeira("FK_ConPag_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
}
