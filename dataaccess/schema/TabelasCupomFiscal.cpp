#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOCupomFiscal.h"
#include "VOItemCupomFiscal.h"
#include "VOMapaResumoECF.h"
#include "VORecebimento.h"
#include "VORecebimentoCupom.h"

using namespace tipos;

namespace {

// The printer's twenty tax slots keep their kind (ICMS or ISS) in a byte.
TiposProprios tiposDosTotalizadores()
{
    TiposProprios tipos;
    for (int slot = 1; slot <= 20; ++slot)
        tipos.insert(QStringLiteral("Tp_T%1").arg(slot, 2, 10, QLatin1Char('0')), Byte);
    return tipos;
}

// A coupon's own key, which its items and receipt links repeat.
const QStringList chaveDoCupom{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"};

}  // namespace

// Fiscal coupons, their items, the receipts paying them and their links, and the printers' daily
// summary maps. Coupons and items are never removed: Ic_Excluido marks a
// deleted row and most readers skip it. The coupon number comes from the
// printer, so no column numbers itself.
void declararTabelasCupomFiscal(Catalogo& c)
{
    colunasDoRegistro(c.tabela("CupomFiscal"), VOCupomFiscal::Tabela(),
                      {{"Id_CampoExtraCF", VarChar(50)},
                       {"Nm_IdCliente", VarChar(30)},
                       {"Cd_Cfop", VarChar(7)},
                       {"FL_Fechada", VarChar(1)},
                       {"Cd_Veiculo", VarChar(8)},
                       {"Hr_Emissao", VarChar(8)},
                       {"Id_Empenho", VarChar(18)}},
                      {"No_ContadorCupomFiscal", "Vl_NaoTributadoICMS"})
        .coluna("No_ContadorCupomFiscal", Long, NaoNulo, "0")
        .coluna("Vl_NaoTributadoICMS", Money, NaoNulo, "0")
        .coluna("Ic_Excluido", Bit, NaoNulo, "0")
        .coluna("No_TipoEnvioNF", Byte)
        .chave(chaveDoCupom)
        .indice("CupomFiscal_09", {"Cd_PessoaUsuaria", "No_Impressora", "Qt_ContReducoes"})
        .indice("CupomFiscal_10", {"Cd_PessoaUsuaria", "No_Impressora", "Dt_Movimento"})
        .indice("CupomFiscal_11", {"Cd_PessoaUsuaria", "Dt_Movimento"})
        .indice("CupomFiscal_12", {"Cd_PessoaUsuaria", "FL_Fechada", "Cd_Cliente", "Tp_Venda"})
        .indice("CupomFiscal_13", {"Cd_PessoaUsuaria", "No_Impressora", "Dt_Emissao"})
        .indice("CupomFiscal_14", {"Cd_PessoaUsuaria", "Dt_Emissao", "Vl_TotalLiquido", "Tp_Venda"})
        .indice("CupomFiscal_15", {"Dt_Emissao", "Vl_TotalLiquido"})
        .indice("CupomFiscal_17", {"FL_Fechada", "Tp_Venda"})
        .indice("CupomFiscal_18", {"Cd_PessoaUsuaria", "FL_Fechada", "Cd_ContaAReceber", "Tp_Venda", "Dt_Fechamento"})
        .indice("CupomFiscal_19", {"Cd_PessoaUsuaria", "Cd_Veiculo", "Dt_Fechamento", "FL_Fechada", "Tp_Venda"})
        .indice("CupomFiscal_20", {"Cd_PessoaUsuaria", "No_NF"})
        .indice("CupomFiscal_21", {"Dt_Movimento"})
        // A shift's totals and summary find its coupons by shift alone.
        .indice("CupomFiscal_Caixa", {"Cd_Caixa"})
        .indice("CupomFiscal_Emissao", {"Cd_PessoaUsuaria", "Dt_Emissao"})
        .indice("XIF196CupomFiscal", {"Cd_PessoaUsuaria", "Cd_Vendedor"})
        .estrangeira("FK_CupomFiscal_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("R_303", {"Cd_PessoaUsuaria", "Cd_Cliente", "Id_Empenho"}, "Empenho")
        .retirados({"R_263"});

    // No_Tipo lives in the record only. Vl_AltFinalCupom is the coupon's
    // final discount per unit of the item, Null until the summary map
    // spreads it. Fl_Tipo marks a service item ("SERVIcO") for invoicing.
    // An item always names its product: one stored without is refused.
    colunasDoRegistro(c.tabela("ItemCupomFiscal"), VOItemCupomFiscal::Tabela(),
                      {{"No_TribIcms", VarChar(1)},
                       {"Cd_Unidade", VarChar(2)},
                       {"No_SitTributaria", VarChar(3)},
                       {"Cd_Cfop", VarChar(4)},
                       {"Cd_CompCFOP", VarChar(2)}},
                      {"No_Tipo", "Cd_Produto"})
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Vl_AltFinalCupom", Money)
        .coluna("Fl_Tipo", VarChar(10))
        .coluna("Ic_Excluido", Bit, NaoNulo, "0")
        .chave(chaveDoCupom + QStringList{"No_Item"})
        .indice("XIF126ItemCupomFiscal", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .indice("XIF39ItemCupomFiscal", {"No_Impressora", "No_CupomFiscal", "Dt_Emissao", "Cd_PessoaUsuaria"})
        .indice("XIF76ItemCupomFiscal", {"Cd_Abastecimento", "Cd_PessoaUsuaria"})
        .indice("XIF77ItemCupomFiscal", {"Cd_SisTubulacao", "Cd_PessoaUsuaria"})
        .indice("XIF78ItemCupomFiscal", {"Cd_Produto", "Cd_PessoaUsuaria"})
        .indice("ItemCupomFiscal_01", {"Qt_KmPorLitro"})
        .indice("ItemCupomFiscal_02", {"Cd_PessoaUsuaria", "Dt_Emissao"})
        .indice("ItemCupomFiscal_03", {"Cd_PessoaUsuaria", "No_Impressora", "Cd_Produto"})
        .indice("ItemCupomFiscal_04", {"Cd_PessoaUsuaria", "Cd_Produto"})
        .indice("ItemCupomFiscal_05", {"Dt_Emissao", "Cd_Abastecimento"})
        .indice("ItemCupomFiscal_06", {"Cd_PessoaUsuaria", "No_Impressora"})
        .indice("CupomFiscal_16", {"Dt_Emissao"})
        .indice("Cardex_10", {"Cd_LancamentoCardex"})
        .indice("ItemCupomFiscal_Cardex", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .indice("ItemCupomFiscal_Abastecimento", {"Cd_PessoaUsuaria", "Cd_Abastecimento"})
        .estrangeira("FK_ItemCupomFiscal_CupomFiscal", chaveDoCupom, "CupomFiscal")
        .retirados({"Aba_IteCupFis", "CupFis_IteCupFis", "Pro_IteCupFis", "R_165", "SisTub_IteCupFis"});

    // A payment received in a cash shift. The coupon it pays is its link's
    // (RecebimentoCupom), not its own columns.
    colunasDoRegistro(c.tabela("Recebimento"), VORecebimento::Tabela(),
                      {{"Cd_CgcCpf1", VarChar(18)},
                       {"Cd_CgcCpf0", VarChar(18)},
                       {"Nm_IdDocumentoRec", VarChar(20)},
                       {"Cd_ContaRec", VarChar(20)},
                       {"Cd_Cmc7Rec", VarChar(30)}},
                      {"Dt_Emissao", "No_CupomFiscal", "No_Impressora"})
        .chave({"Cd_PessoaUsuaria", "No_Recebimento"})
        .indice("Recebimento_Caixa", {"Cd_Caixa"})
        .indice("Recebimento_Lancamento", {"Cd_PessoaUsuaria", "Dt_Lancamento"})
        .indice("Recebimento_02", {"No_Recebimento"})
        .indice("Recebimento_03", {"Cd_CgcCpf0", "Dt_Recebimento"})
        .indice("Recebimento_04", {"Cd_CgcCpf1", "Dt_Recebimento"})
        .indice("Recebimento_05", {"Cd_PessoaUsuaria", "Tp_DocDebito", "Ic_Suprimento", "Dt_Lancamento"})
        .indice("Recebimento_06", {"Tp_DocDebito", "No_DocDebito"})
        .estrangeira("FK_Recebimento_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // Which receipts pay which coupon. A receipt's links are found from the
    // receipt with the coupon's key in the same index: SQLite, without
    // statistics, otherwise walks the whole key index for each receipt. Its
    // name is new, so the opening's upgrade adds it to installed databases.
    colunasDoRegistro(c.tabela("RecebimentoCupom"), VORecebimentoCupom::Tabela(), {})
        .chave(chaveDoCupom + QStringList{"No_Recebimento"})
        .indice("RecebimentoCupom_RecebimentoECupom",
                {"Cd_PessoaUsuaria", "No_Recebimento", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"});

    // One map per printer, movement day and reduction counter.
    colunasDoRegistro(c.tabela("MapaResumoECF"), VOMapaResumoECF::Tabela(), tiposDosTotalizadores())
        .chave({"Cd_PessoaUsuaria", "Dt_Movimento", "No_Impressora", "Qt_ContReducoes"})
        .estrangeira("FK_MapaResumoECF_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // The names the coupon and summary-map queries give their computed columns.
    c.registrarNomes({"SomaDeVl_Recebimento", "SomaDeQt_Unidade", "No_EncerranteAbertura", "Vl_TotalVenda",
                      "MinimoDeNo_CupomFiscal", "MaximoDeNo_CupomFiscal", "MinimoDeVl_GTotal", "MaximoDeVl_GTotal",
                      "MaximoDeVl_Cancelamentos", "SomaDeVl_Isentas", "SomaDeVl_SubTrib", "SomaDeVl_DescontoCF",
                      "SomaDeVl_TotSer", "SomaDeVl_NaoTributadoICMS", "SomaDeVl_DesAcr", "Vl_Descontos", "Vl_Acrescimos",
                      "Vl_DescontoFinalCupom", "Vl_DescontoFinalCupomST", "Vl_DescontoFinalCupomTributado",
                      "Vl_FatorDescontoFinalCupom"});
}
