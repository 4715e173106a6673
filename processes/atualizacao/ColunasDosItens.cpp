/*
 * Describes the columns, keys, indexes and foreign keys of the sale items, the products and the
 * purchase items by chained calls on a Tabela that the caller owns. Nothing here reaches a
 * database; the functions only add to the description. For the sale items and the products,
 * columns and keys are separate calls, and only the columns vary with the prefix and the width.
 * The key functions name no tax code, so they fit either form of the columns.
 */
#include "ColunasDosItens.h"

#include "Tabela.h"

using namespace tipos;

namespace {

// Joins the prefix to the rest of a tax code's name: "No_" and "SitTributaria" give
// "No_SitTributaria", and "Cd_" gives "Cd_SitTributaria".
QString codigo(const char* prefixo, const char* nome)
{
    return QLatin1String(prefixo) + QLatin1String(nome);
}

// What both item tables hold after their keys: the product, the quantity,
// the prices and the tax situation.
Tabela& valoresDoItem(Tabela& tabela, int larguraSitTributaria, const char* prefixo)
{
    // The chain returns the same table it was given, so the callers go on adding their own columns
    // straight after these seven. The width applies to the tax situation alone.
    return tabela.coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Qt_Unidade", Double)
        .coluna("Vl_UnitTabela", Money)
        .coluna("Vl_UnitVenda", Money)
        .coluna("Vl_AltAut", Money)
        .coluna("Vl_AltDig", Money)
        .coluna(codigo(prefixo, "SitTributaria"), VarChar(larguraSitTributaria));
}

}  // namespace

// The five columns that open the layout are NOT NULL because they form the key that
// chavesDoItemDoCupom declares, in the same order. The item number is a Byte here but an Integer
// in the invoice items.
void colunasDoItemDoCupom(Tabela& tabela, int larguraSitTributaria, const char* prefixo)
{
    tabela.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("No_CupomFiscal", Long, NaoNulo)
        .coluna("Dt_Emissao", DateTime, NaoNulo)
        .coluna("No_Item", Byte, NaoNulo);
    // The pipe, the dispensing and the stock card entry may be null, so an item can be stored
    // without them, and the matching foreign key then checks nothing.
    valoresDoItem(tabela, larguraSitTributaria, prefixo)
        .coluna("Cd_Unidade", VarChar(2))
        .coluna("Tx_Icms", Real)
        .coluna("Tx_BaseCalculo", Real)
        .coluna(codigo(prefixo, "TribIcms"), VarChar(1))
        .coluna("Cd_SisTubulacao", Byte)
        .coluna("Cd_PonVen", Long)
        .coluna("Cd_Cfop", VarChar(4))
        .coluna("Cd_CompCFOP", VarChar(2))
        .coluna("Cd_Abastecimento", Long)
        .coluna("Cd_LancamentoCardex", Long)
        .coluna("Cd_Bomba", Byte);
}

// Here the invoice number comes before the invoice type, while the key in chavesDoItemDaNota puts
// the type first. The order of the columns and that of the key are independent, so neither should
// be inferred from the other.
void colunasDoItemDaNota(Tabela& tabela, int larguraSitTributaria, const char* prefixo)
{
    tabela.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Nota", Long, NaoNulo)
        .coluna("Cd_TipoNF", Byte, NaoNulo)
        .coluna("No_Item", Integer, NaoNulo);
    // Compared with the coupon's items, these have no unit, Cd_PonVen or pump, and they add
    // Fl_IssRetido. The columns both share also stand in a different order, so copying rows
    // between such layouts needs column names, not positions.
    valoresDoItem(tabela, larguraSitTributaria, prefixo)
        .coluna("Tx_Icms", Real)
        .coluna("Fl_IssRetido", Bit)
        .coluna("Cd_Cfop", VarChar(4))
        .coluna("Cd_CompCFOP", VarChar(2))
        .coluna("Tx_BaseCalculo", Real)
        .coluna(codigo(prefixo, "TribIcms"), VarChar(1))
        .coluna("Cd_SisTubulacao", Byte)
        .coluna("Cd_LancamentoCardex", Long)
        .coluna("Cd_Abastecimento", Long);
}

// Five tax codes take the prefix, but only the tax situation takes the width; the other four stay
// at one character. Rates and amounts keep their names in either form.
void colunasDoProduto(Tabela& tabela, int larguraSitTributaria, const char* prefixo)
{
    // The group and the contribution margin account are NOT NULL, so a product cannot be stored
    // without them, while its Cd_Natureza may be empty. Tx_BaseCalculo is a Double here and a Real
    // in the sale items.
    tabela.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Nm_Produto", VarChar(40), NaoNulo)
        .coluna("No_Tipo", Byte)
        .coluna("Cd_Unidade", VarChar(2))
        .coluna("Cd_GrupoProduto", Long, NaoNulo)
        .coluna("Cd_Natureza", Long)
        .coluna(codigo(prefixo, "SitTributaria"), VarChar(larguraSitTributaria))
        .coluna("Vl_Preco", Double)
        .coluna("Qt_Venda", Integer)
        .coluna("Qt_Estoque", Double)
        .coluna("Fl_VendBomba", Bit, NaoNulo)
        .coluna("Cd_CodBarras", VarChar(15))
        .coluna("Vl_CustoMedio", Money)
        .coluna("Vl_CredIcmsMedio", Money)
        .coluna(codigo(prefixo, "TribIcms"), VarChar(1))
        .coluna(codigo(prefixo, "PresIcms"), VarChar(1))
        .coluna("Tx_Icms", Real)
        .coluna("Tx_IcmsSub", Real)
        .coluna("Tx_BaseCalculo", Double)
        .coluna("Vl_PresIcms", Money)
        .coluna("Cd_Origem", VarChar(1))
        .coluna(codigo(prefixo, "TribPis"), VarChar(1))
        .coluna(codigo(prefixo, "TribCofins"), VarChar(1))
        .coluna("Qt_Emitir", Double)
        .coluna("Fl_Complemento", Byte)
        .coluna("Cd_ProdutoSEF", Long)
        .coluna("Cd_ContaMargemContribuicao", Long, NaoNulo)
        .coluna("Qt_EstoqueInicial", Double);
}

// The issue date is part of the key, so a printer may use a coupon number again on another day:
// item 1 of coupon 1200 can exist once for each date.
void chavesDoItemDoCupom(Tabela& tabela)
{
    // The foreign key to CupomFiscal is this key without the item number. Columns pair with the
    // parent's by position, so their order in a foreign key matters, whereas the indexes may order
    // the same columns differently.
    tabela.chave({"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao", "No_Item"})
        .indice("XIF126ItemCupomFiscal", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .indice("XIF39ItemCupomFiscal", {"No_Impressora", "No_CupomFiscal", "Dt_Emissao", "Cd_PessoaUsuaria"})
        .indice("XIF76ItemCupomFiscal", {"Cd_Abastecimento", "Cd_PessoaUsuaria"})
        .indice("XIF77ItemCupomFiscal", {"Cd_SisTubulacao", "Cd_PessoaUsuaria"})
        .indice("XIF78ItemCupomFiscal", {"Cd_Produto", "Cd_PessoaUsuaria"})
        .estrangeira("R_165", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}, "Cardex")
        .estrangeira("Pro_IteCupFis", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .estrangeira("SisTub_IteCupFis", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"}, "SisTubulacao")
        .estrangeira("Aba_IteCupFis", {"Cd_PessoaUsuaria", "Cd_Abastecimento"}, "Abastecimento")
        .estrangeira("CupFis_IteCupFis", {"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"},
                     "CupomFiscal");
}

// An invoice number is unique only within its company and type: number 500 of type 1 and number
// 500 of type 2 are two invoices, each with its own item 1. The foreign key to NotaSaida therefore
// carries all three columns, and XIF70ItemNotaSaida indexes the same three in another order.
void chavesDoItemDaNota(Tabela& tabela)
{
    tabela.chave({"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota", "No_Item"})
        .indice("XIF70ItemNotaSaida", {"No_Nota", "Cd_PessoaUsuaria", "Cd_TipoNF"})
        .indice("XIF71ItemNotaSaida", {"Cd_Produto", "Cd_PessoaUsuaria"})
        .indice("XIF72ItemNotaSaida", {"Cd_SisTubulacao", "Cd_PessoaUsuaria"})
        .indice("XIF74ItemNotaSaida", {"Cd_LancamentoCardex", "Cd_PessoaUsuaria"})
        .indice("XIF75ItemNotaSaida", {"Cd_Abastecimento", "Cd_PessoaUsuaria"})
        .estrangeira("Aba_IteNotSai", {"Cd_PessoaUsuaria", "Cd_Abastecimento"}, "Abastecimento")
        .estrangeira("Car_IteNotFis", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}, "Cardex")
        .estrangeira("SisTub_ItemNotSai", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"}, "SisTubulacao")
        .estrangeira("Pro_IteNotSai", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .estrangeira("NotSai_IteNotSai", {"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota"}, "NotaSaida");
}

// A product code is unique only within a company, which is why the item tables point to Produto by
// the pair of company and product. The group and Cd_Natureza are referenced by their code alone,
// without a company.
void chavesDoProduto(Tabela& tabela)
{
    tabela.chave({"Cd_PessoaUsuaria", "Cd_Produto"})
        .indice("XIF105Produto", {"Cd_GrupoProduto"})
        .indice("XIF140Produto", {"Cd_Natureza"})
        .indice("XIF260Produto", {"Cd_ContaMargemContribuicao", "Cd_PessoaUsuaria"})
        .indice("XIF44Produto", {"Cd_PessoaUsuaria"})
        .estrangeira("R_191", {"Cd_Natureza"}, "NaturezaProduto")
        .estrangeira("R_148", {"Cd_PessoaUsuaria", "Cd_ContaMargemContribuicao"}, "ContaContabil")
        .estrangeira("GruPro_Pro", {"Cd_GrupoProduto"}, "GrupoProduto")
        .estrangeira("EmpUsu_Produto", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
}

// Unlike the other column functions, this one also declares the key, and its names are fixed, with
// no prefix or width to choose. Two CFOP columns stand side by side: Cd_CfopItem is text of four
// characters, and Cd_Cfop is the Long that the foreign key R_207 uses.
void colunasDoItemDaNotaEntrada(Tabela& tabela)
{
    tabela.coluna("No_Entrada", Long, NaoNulo)
        .coluna("Cd_ProdutoItem", Long, NaoNulo)
        .coluna("No_SitTributaria", VarChar(3))
        .coluna("Qt_UnidadeItem", Double)
        .coluna("Tx_Icms", Money)
        .coluna("Vl_UnitNota", Double)
        .coluna("Vl_Despesas", Double)
        .coluna("Vl_Frete", Double)
        .coluna("Vl_CredIcms", Double)
        .coluna("Vl_UnitFinal", Double)
        .coluna("Cd_CfopItem", VarChar(4))
        .coluna("Cd_LancamentoCardex", Long)
        .coluna("Vl_IpiItem", Double)
        .coluna("Tx_IPI", Money)
        .coluna("Vl_IcmsSTItem", Double)
        .coluna("No_Item", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Vl_DescontoItem", Money)
        .coluna("Tx_DescontoItem", Money)
        .coluna("Vl_TotalItem", Money)
        .coluna("Vl_RateioAcrescimoGeral", Double)
        .coluna("Vl_RateioDescontoGeral", Double)
        .coluna("Cd_Cfop", Long)
        .coluna("Vl_IcmsStAnterior", Money)
        .coluna("Vl_BaseCalculoIcmsStAnterior", Money)
        .chave({"Cd_PessoaUsuaria", "No_Entrada", "No_Item"});
}

// The tie to NotaEntrada uses the entry number alone and states the parent's column, although the
// company is part of the item's own key. Cd_ProdutoItem pairs with the parent's product column by
// position, not by name.
void estrangeirasDoItemDaNotaEntrada(Tabela& tabela)
{
    tabela.estrangeira("Pro_IteNotEnt", {"Cd_PessoaUsuaria", "Cd_ProdutoItem"}, "Produto")
        .estrangeira("R_207", {"Cd_Cfop"}, "CFOP")
        .estrangeira("R_194", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("Car_IteNotEnt", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}, "Cardex")
        .estrangeira("NotEnt_IteNotEnt", {"No_Entrada"}, "NotaEntrada", {"No_Entrada"});
}

// Each index covers the columns of one of the five foreign keys above, for instance
// XIF146ItemNotaEntrada those of R_207. A foreign key added or changed there needs its counterpart
// looked at here.
void indicesDoItemDaNotaEntrada(Tabela& tabela)
{
    tabela.indice("XIF143ItemNotaEntrada", {"Cd_PessoaUsuaria"})
        .indice("XIF146ItemNotaEntrada", {"Cd_Cfop"})
        .indice("XIF79ItemNotaEntrada", {"No_Entrada"})
        .indice("XIF80ItemNotaEntrada", {"Cd_LancamentoCardex", "Cd_PessoaUsuaria"})
        .indice("XIF81ItemNotaEntrada", {"Cd_ProdutoItem", "Cd_PessoaUsuaria"});
}
