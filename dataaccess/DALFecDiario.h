#pragma once

#include "DAL.h"
#include "VOFecDiario.h"

class QDateTime;
namespace db {
class Recordset;
}

// The day closing's data access: its table FecDiario (one row per user
// company and closed day) and the statements with which the closing checks,
// repairs and sums up a day. The members work on the connection the caller
// opened and begin no transaction; the record sets come back detached.
// Cancelled coupons and items (Ic_Excluido set) are no sale of the day: the
// queries over the day's sales leave them out; the printers' own figures
// (Rs_SomaVendasCFAgrupadosPorECF) keep them, as the printers do.
class DALFecDiario : public DAL<VOFecDiario> {
public:
    DALFecDiario();

    // ---- The day's coupons, items and ledger -----------------------------
    // The day's coupons that have items, with the sum of their items (each
    // rounded to cents) as Vl_Total beside the coupon's own totals.
    db::Recordset RsSomaDeCupomEItens(const QDateTime& Dt_Fechamento);
    // The day's coupons with a positive net total and no item.
    db::Recordset rsCupomFiscalSemItem(const QDateTime& Dt_Fechamento);
    // The day's outgoing-invoice, purchase-invoice and coupon items without
    // a stock-ledger row.
    db::Recordset RsItemNotaSaidaSemCardex(const QDateTime& Dt_Fechamento);
    db::Recordset RsItemNotaEntradaSemCardex(const QDateTime& Dt_Fechamento);
    db::Recordset RsItemCupomFiscalSemCardex(const QDateTime& Dt_Fechamento);
    // The product's purchase and sale rows of the record's company dated
    // after the user company's last closing that no coupon, outgoing-invoice
    // or purchase item points to, by entry code; detached.
    db::Recordset RsCardexSemVenda(int32_t Cd_Produto);
    // The company's nozzles.
    db::Recordset RsBicos();
    // Without behaviour: False, nothing read or written.
    bool AtualizarCardex(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    bool CalcularEstoqueSistemaTubulacao(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    bool VerificarSequenciaDeAbastecimentos(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    bool IncluindoLmc(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    // The products with ledger rows on the day, or from the day on.
    db::Recordset Rs_ProdutosVendidos(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    db::Recordset Rs_TodosProdutosVendidosAPartirDaData(const QDateTime& Dt_Inicial, const QString& Ds_Resultado);
    // Unlinks the dispensing from items of products not sold at a pump (any
    // date, committed at once), then gives the dispensings written off by
    // more than one item up to the day.
    db::Recordset Rs_BaixaAbastecimentoDuplicidade(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    // The closed day's fuel items whose dispensing is missing.
    db::Recordset Rs_ItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(const QString& Ds_Resultado);

    // ---- The printers' grand totals --------------------------------------
    // The day's net sales by the summary maps against its coupons; when they
    // differ, each map's coupons are walked along the grand total and every
    // break is reported (appended to Ds_Resultado, answering False).
    bool VerificarSequenciaDeVendasComGtEcf(const QDateTime& Dt_Fechamento, QString& Ds_Resultado);
    // Per printer, the coupon figures of the record's day.
    db::Recordset Rs_SomaVendasCFAgrupadosPorECF();

    // ---- Receipts, purchases and shifts ----------------------------------
    // Settled-sale coupons whose receipts, change included, differ from the total.
    db::Recordset Rs_RecebimentosETroco(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    // The day's sale receipts that belong to no existing coupon.
    db::Recordset Rs_RecebimentoSemCupom(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    // Every settled-sale coupon of the day with what it received.
    db::Recordset Rs_SomaDeRecebimentoPorCupom(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    // The day's items that sold more than a litre over their dispensing.
    db::Recordset Rs_QuantidadeBaixaEAbastecimento(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    // The purchase invoices of the day not concluded.
    db::Recordset Rs_TodasEntradasForamConcluidas(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);
    // The shifts opened on the day and not reconciled.
    db::Recordset Rs_CaixaNaoFechado(const QDateTime& Dt_Fechamento, const QString& Ds_Resultado);

    // ---- The stock ledger ------------------------------------------------
    // Walks the user company's ledger rows of the product from the day (or
    // of that day alone), recomputing the running stock and averages from
    // the given values, rewriting the rows that differ; with
    // Ic_AtualizarCardex the product row receives the final values. The
    // three values come back as carried after the last row.
    bool AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto, float& Qt_EstoqueAnt,
                               float& Vl_CustoMedioAnt, float& Vl_CredIcmsMedioAnt, bool Ic_AtualizarCardex = true);
    // The product's stored stock against its initial stock and its whole
    // ledger, with a tolerance that widens with the attempt, then against its
    // latest ledger row after the day; a missing product passes. A failed
    // first check appends its line to Ds_Resultado.
    bool ConferirCalculoEstoque(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto, QString& Ds_Resultado,
                                int16_t Qt_Tentativa);
    // The latest ledger row after the day (of the record's company) within
    // 2 of Qt_Estoque, or no such row.
    bool ConferirAtualizacaoCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                   const QString& Ds_Resultado, double Qt_Estoque);

    // ---- Fuelling repairs -------------------------------------------------
    // Zero-litre dispensings of the day settled by an item take its quantity.
    bool CorrigeProblemaAbastecimentoZerado();
    // Typed dispensings from the day on that break their nozzle's chain of
    // readings are put back in it; each nozzle walked gets the chain's end
    // as its last readings, unless a newer dispensing has set them meanwhile.
    bool CorrigeProblemaIntervaloNosAbastecimentosDigitados();

    // ---- The result statement --------------------------------------------
    db::Recordset Rs_TodosLancamentosIncFecDiario();
    db::Recordset Rs_JurosRecebidos();
    db::Recordset Rs_AcrescimentoFaturamento();
    db::Recordset Rs_DescontoFaturamento();
    // Receivables declared insolvent on the day, with what was received on
    // them up to the end of that day.
    db::Recordset Rs_ContasInsolventes();
    // The day's receipts on receivables declared insolvent before the day.
    db::Recordset Rs_InadiplenciaRecuperada();
    db::Recordset Rs_MargemContribuicao();
    db::Recordset Rs_DevolucaoDeVendas();
    db::Recordset Rs_PerdasESobrasCombustiveis();
    db::Recordset Rs_Despesas();
    db::Recordset Rs_DespesasTotalizadasNoMes();
    db::Recordset Rs_ContasNivel1();
    db::Recordset Rs_ContasNivel2();
    db::Recordset Rs_SomaContasNivel1(uint8_t Cd_Nivel1);
    db::Recordset Rs_SomaContasNivel2(uint8_t Cd_Nivel1, uint8_t Cd_Nivel2);
    db::Recordset Rs_SomaResultado();

private:
    int32_t empresaDoSistema() const;
    // The record's company as a literal.
    QString empresa() const;
    // A stock-card family of the result statement.
    db::Recordset movimentosDoCardex(const char* membro, const QString& tipos, const QString& condicao,
                                     const QString& colunaExtra);
    // The consolidated sums of the month of the record's day over the leaf
    // accounts that `contas` selects.
    db::Recordset somasConsolidadas(const char* membro, const QString& contas);
    // The day sum of one column of a table over a date-and-time column.
    db::Recordset somaDoDia(const char* membro, const QString& tabela, const QString& coluna,
                            const QString& colunaData);
    // The level-1 or level-2 accounts.
    db::Recordset contasDoNivel(const char* membro, const QString& condicao);
    // One nozzle's walk of the typed-fuelling repair.
    void corrigirBico(int32_t Cd_Bomba, const QString& De_EnderecoLogicoBico);
};
