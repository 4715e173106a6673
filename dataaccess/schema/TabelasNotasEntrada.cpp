#include "Catalogo.h"
#include "CfopsDosPassos.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOCFOP.h"
#include "VODescarga.h"
#include "VOItemNotaEntrada.h"
#include "VONotaEntrada.h"
#include "VOSerieNF.h"
#include "VOTipoNF.h"

using namespace tipos;

// Purchase invoices, their items and their fuel discharges; an item that
// moved stock keeps its stock-ledger entry.
void declararTabelasNotasEntrada(Catalogo& c)
{
    // An invoice is the supplier's number of one type; the entry number is
    // unique over every company, and the items reach it by company and entry
    // number. The CFOP list holds twenty codes, each with its blank.
    colunasDoRegistro(c.tabela("NotaEntrada"), VONotaEntrada::Tabela(),
                      {{"Cd_Cfop", VarChar(100)},
                       {"Cd_Veiculo1", VarChar(8)},
                       {"Cd_Veiculo2", VarChar(8)},
                       {"Cd_TipoNF", Byte}})
        .chave({"Cd_PessoaUsuaria", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"})
        .indiceUnico("NotaEntrada_01", {"No_Entrada"})
        .indiceUnico("NotaEntrada_02", {"Cd_PessoaUsuaria", "No_Entrada"})
        .indice("NotaEntrada_03", {"Cd_PessoaUsuaria", "Dt_Entrega"})
        .estrangeira("FK_NotaEntrada_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // The invoice's number and delivery date travel with an item for its
    // ledger entry; the invoice keeps them.
    colunasDoRegistro(c.tabela("ItemNotaEntrada"), VOItemNotaEntrada::Tabela(),
                      {{"Cd_CfopItem", VarChar(5)}, {"No_SitTributaria", VarChar(3)}}, {"No_Nota", "Dt_Entrega"})
        .coluna("Cd_Cfop", Long)
        .retirados({"No_Nota", "Dt_Entrega", "R_194", "Pro_IteNotEnt", "Car_IteNotEnt", "NotEnt_IteNotEnt"})
        .chave({"Cd_PessoaUsuaria", "No_Entrada", "No_Item"})
        .indice("ItemNotaEntrada_Cardex", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .indice("ItemNotaEntrada_02", {"No_SitTributaria"})
        .indice("XIF143ItemNotaEntrada", {"Cd_PessoaUsuaria"})
        .indice("XIF146ItemNotaEntrada", {"Cd_Cfop"})
        .indice("XIF79ItemNotaEntrada", {"No_Entrada"})
        .indice("XIF80ItemNotaEntrada", {"Cd_LancamentoCardex", "Cd_PessoaUsuaria"})
        .indice("XIF81ItemNotaEntrada", {"Cd_ProdutoItem", "Cd_PessoaUsuaria"})
        .estrangeira("FK_ItemNotaEntrada_NotaEntrada", {"Cd_PessoaUsuaria", "No_Entrada"}, "NotaEntrada",
                     {"Cd_PessoaUsuaria", "No_Entrada"})
        .estrangeira("R_207", {"Cd_Cfop"}, "CFOP");

    // What an invoice unloaded into each tank: one row per invoice and tank.
    colunasDoRegistro(c.tabela("Descarga"), VODescarga::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_Entrada", "No_Tanque"})
        .retirados({"R_163"});

    // The sums of the invoice's queries and of the per-vehicle statements of
    // a billed receivable.
    c.registrarNomes(
        {"SomaQt_UnidadeItem", "SomaDeQt_UnidadeDescarga", "SomaDeVl_TotalLiquido", "Qt_KmRodado", "Qt_Litros"});
}

// The invoices' code tables: the types (one list for the whole database),
// each company's series and the fiscal operation codes. No reference rows.
void declararTabelasCodigosDasNotas(Catalogo& c)
{
    colunasDoRegistro(c.tabela("TipoNF"), VOTipoNF::Tabela(),
                      {{"Ds_TipoNF", VarChar(40)},
                       {"Ds_Serie", VarChar(3)},
                       {"Cd_TipoNF", Byte},
                       {"Tp_Emissao", Byte},
                       {"Tp_Numeracao", Byte},
                       {"No_LayOutNF", Integer}})
        .chave({"Cd_TipoNF"});

    colunasDoRegistro(c.tabela("SerieNF"), VOSerieNF::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "Cd_Serie"})
        .estrangeira("FK_SerieNF_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    CfopsDosPassos::linhas(colunasDoRegistro(c.tabela("CFOP"), VOCFOP::Tabela(), {{"Ds_Cfop", VarChar(60)}}).chave({"Cd_Cfop"}));
}
