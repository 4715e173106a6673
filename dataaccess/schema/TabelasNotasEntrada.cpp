#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VODescarga.h"
#include "VOItemNotaEntrada.h"
#include "VONotaEntrada.h"

using namespace tipos;

// Purchase invoices, their items and their fuel discharges; an item that
// moved stock keeps its stock-ledger entry.
void declararTabelasNotasEntrada(Catalogo& c)
{
    colunasDoRegistro(c.tabela("NotaEntrada"), VONotaEntrada::Tabela(),
                      {{"Cd_Cfop", VarChar(5)}, {"Cd_Veiculo1", VarChar(8)}, {"Cd_Veiculo2", VarChar(8)}})
        .chave({"Cd_PessoaUsuaria", "No_Entrada"})
        .estrangeira("FK_NotaEntrada_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // The invoice's number and delivery date travel with an item for its
    // ledger entry; the invoice keeps them.
    colunasDoRegistro(c.tabela("ItemNotaEntrada"), VOItemNotaEntrada::Tabela(),
                      {{"Cd_CfopItem", VarChar(5)}, {"No_SitTributaria", VarChar(3)}}, {"No_Nota", "Dt_Entrega"})
        .chave({"Cd_PessoaUsuaria", "No_Entrada", "No_Item"})
        .indice("ItemNotaEntrada_Cardex", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .estrangeira("FK_ItemNotaEntrada_NotaEntrada", {"Cd_PessoaUsuaria", "No_Entrada"}, "NotaEntrada");

    // What an invoice unloaded into each tank: one row per invoice and tank.
    colunasDoRegistro(c.tabela("Descarga"), VODescarga::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_Entrada", "No_Tanque"});
}
