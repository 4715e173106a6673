#pragma once

#include "Catalogo.h"

// The tables of other groups that the printer, coupon-item and invoice
// queries read, with the columns they read, for a catalogue whose groups do
// not declare them (yet). A table its group declares is left as declared.
inline void declararTabelasVizinhas(Catalogo& c)
{
    using namespace tipos;
    const auto faltando = [&](const char* tabela) { return c.achar(QLatin1String(tabela)) == nullptr; };
    const QStringList chaveDoCupom{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"};
    // A table whose rows belong to a coupon, starting with the coupon's key.
    const auto doCupom = [&](const char* tabela) -> Tabela& {
        return c.tabela(QLatin1String(tabela))
            .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
            .coluna("No_Impressora", Byte, NaoNulo)
            .coluna("No_CupomFiscal", Long, NaoNulo)
            .coluna("Dt_Emissao", DateTime, NaoNulo);
    };

    if (faltando("NaturezaProduto"))
        c.tabela("NaturezaProduto")
            .coluna("Cd_Natureza", Long, NaoNulo)
            .coluna("Ic_DestacarIcmsST", Bit)
            .chave({"Cd_Natureza"});
    if (faltando("Produto"))
        c.tabela("Produto")
            .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
            .coluna("Cd_Produto", Long, NaoNulo)
            .coluna("Nm_Produto", VarChar(40))
            .coluna("No_Tipo", Byte)
            .coluna("Cd_Natureza", Long)
            .coluna("Fl_VendBomba", Bit)
            .coluna("Cd_Unidade", VarChar(2))
            .coluna("No_SitTributaria", VarChar(3))
            .coluna("No_TribIcms", Byte)
            .coluna("Tx_Icms", Money)
            .coluna("Tx_BaseCalculo", Double)
            .coluna("Vl_BaseCalculoIcmsStAnterior", Money)
            .chave({"Cd_PessoaUsuaria", "Cd_Produto"});
    if (faltando("CupomFiscal"))
        doCupom("CupomFiscal")
            .coluna("Dt_Movimento", DateTime)
            .coluna("Vl_GTotal", Money)
            .coluna("Cd_ContaAReceber", Long)
            .coluna("No_NF", Long)
            .coluna("Ic_Excluido", Bit, NaoNulo, "0")
            .chave(chaveDoCupom);
    if (faltando("ItemCupomFiscal"))
        doCupom("ItemCupomFiscal")
            .coluna("No_Item", Byte, NaoNulo)
            .coluna("Cd_Produto", Long, NaoNulo)
            .coluna("Qt_Unidade", Double)
            .coluna("Vl_UnitTabela", Money)
            .coluna("Vl_UnitVenda", Money)
            .coluna("Vl_AltAut", Money)
            .coluna("Vl_AltDig", Money)
            .coluna("No_SitTributaria", VarChar(3))
            .coluna("Cd_Unidade", VarChar(2))
            .coluna("Tx_Icms", Real)
            .coluna("Tx_BaseCalculo", Real)
            .coluna("No_TribIcms", VarChar(1))
            .coluna("Cd_SisTubulacao", Byte)
            .coluna("Cd_PonVen", Long)
            .coluna("Cd_Cfop", VarChar(4))
            .coluna("Cd_CompCFOP", VarChar(2))
            .coluna("Cd_Abastecimento", Long)
            .coluna("Cd_LancamentoCardex", Long)
            .coluna("Cd_Bomba", Byte)
            .coluna("Qt_KmPorLitro", Money)
            .coluna("Vl_ComissaoVendedor", Money)
            .coluna("Vl_AltFinalCupom", Money)
            .coluna("Ic_Excluido", Bit, NaoNulo, "0")
            .chave(chaveDoCupom + QStringList{"No_Item"});
    if (faltando("Recebimento"))
        c.tabela("Recebimento")
            .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
            .coluna("No_Recebimento", Long, NaoNulo)
            .coluna("Cd_TipoRecebimento", Byte)
            .coluna("Tp_DocDebito", Byte)
            .coluna("Vl_Recebimento", Money)
            .coluna("Dt_Lancamento", DateTime)
            .coluna("Ic_Suprimento", Bit)
            .chave({"Cd_PessoaUsuaria", "No_Recebimento"});
    if (faltando("RecebimentoCupom"))
        doCupom("RecebimentoCupom")
            .coluna("No_Recebimento", Long, NaoNulo)
            .chave(chaveDoCupom + QStringList{"No_Recebimento"});
}
