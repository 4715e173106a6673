#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VONotaSaida.h"
#include "VOItemNotaSaida.h"

using namespace tipos;

// Outgoing invoices and their items.
void declararTabelasNotaFiscalSaida(Catalogo& c)
{
    // Numbered per company and invoice type by the general sequencer. A
    // cancelled invoice keeps its row and loses its receivable.
    colunasDoRegistro(c.tabela("NotaSaida"), VONotaSaida::Tabela(),
                      {{"Nm_Observacao", VarChar(255)},
                       {"Cd_Cfop", VarChar(7)},
                       {"Hr_Emissao", VarChar(8)},
                       {"Nm_IdCliente", VarChar(30)},
                       {"Cd_Veiculo", VarChar(8)},
                       {"Ic_DestacadoIcmsST", Integer}})
        .chave({"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota"})
        .indice("NotaSaida_01", {"Cd_PessoaUsuaria", "Cd_ContaAReceber"})
        .indice("XIF159NotaSaida", {"Cd_Transportador"})
        .estrangeira("FK_NotaSaida_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .retirados({"r_221"});

    // The dispensing, pipe system, ISS mark, date and stock flag of an item
    // live in its record only. No foreign key to the invoice: a physical
    // delete removes the invoice row before its items.
    colunasDoRegistro(c.tabela("ItemNotaSaida"), VOItemNotaSaida::Tabela(),
                      {{"Cd_CfopItem", VarChar(4)},
                       {"Cd_CompCFOP", VarChar(2)},
                       {"No_SitTributaria", VarChar(3)},
                       {"No_TribIcms", VarChar(1)}},
                      {"Cd_Abastecimento", "Cd_SisTubulacao", "Fl_IssRetido", "Dt_Emissao", "Ic_BaixarEstoque",
                       "No_Tipo", "Cd_Produto", "Vl_BaseCalculoIcmsStAnterior", "Vl_IcmsStAnterior"})
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Vl_BaseCalculoIcmsStAnterior", Money, Nulidade::Anulavel, "0")
        .coluna("Vl_IcmsStAnterior", Money, Nulidade::Anulavel, "0")
        .chave({"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota", "No_Item"})
        .indice("ItemNotaSaida_Cardex", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .indice("ItemNotaSaida_01", {"Cd_LancamentoCardex"})
        .indice("ItemNotaSaida_02", {"Cd_CfopItem"})
        .indice("Item_01", {"No_Nota"})
        .indice("Item_02", {"Cd_Produto"})
        .indice("XIF70ItemNotaSaida", {"No_Nota", "Cd_PessoaUsuaria", "Cd_TipoNF"})
        .indice("XIF71ItemNotaSaida", {"Cd_Produto", "Cd_PessoaUsuaria"})
        .indice("XIF74ItemNotaSaida", {"Cd_LancamentoCardex", "Cd_PessoaUsuaria"})
        .retirados({"car_itenotfis", "fk_itemnotasaida_notasaida", "pro_itenotsai"});
}
