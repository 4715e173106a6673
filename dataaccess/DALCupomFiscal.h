#pragma once

#include "DAL.h"
#include "Enumeracoes.h"
#include "VOCupomFiscal.h"

#include <memory>

class Currency;
namespace db {
class Recordset;
}

// The fiscal coupons (one row per coupon a printer opened), their items and
// receipts, and the coupon queries of the sale, the fiscal day and
// invoicing. The coupon number comes from the printer: nothing is generated.
// A deleted coupon stays as a row marked Ic_Excluido; the key reads and
// writes see only live rows.
//
// No member opens the shared connection or a transaction: the caller holds
// both. Saving a coupon (Incluir, Alterar) moves its linked receipts into
// the coupon's cash shift inside the caller's transaction.
class DALCupomFiscal : public DAL<VOCupomFiscal> {
public:
    using Recordset = std::shared_ptr<db::Recordset>;

    DALCupomFiscal();
    ~DALCupomFiscal() override;

    // ---- The coupon row ----
    // Marks the row of the key deleted; without a key the record is reset
    // and 0x80040201 raised.
    void Excluir() override;
    // Inserts the record with one explicit statement (a 0 company, printer,
    // shift, customer... written as Null; the zero dates as written).
    void Incluir() override;
    // The printer's latest live coupon of a movement day (by issue day and
    // time) into the record: the coupons of that day, issued on it or past
    // its midnight, and those stored without a day issued on it; none resets
    // the record and raises 0x80040202.
    void ConsultarUltimo(const QDateTime& Dt_Movimento);
    // The issue day of the record's printer and number in a movement day:
    // the latest on that day or the next (a coupon past midnight); the
    // movement day itself when there is none.
    QDateTime EmissaoNoMovimento(const QDateTime& Dt_Movimento);

    // Whether the key reads made inside a transaction lock the row they read
    // until the transaction ends, so a second station reading the same coupon
    // waits for the first one's result.
    void setIc_BloquearLeituraNaTransacao(bool valor) { m_bloquearLeitura = valor; }

    // ---- Items and receipts of the coupon ----
    bool Ic_adoRsItensAtualizado() const { return m_itensAtualizados; }
    void setIc_adoRsItensAtualizado(bool valor) { m_itensAtualizados = valor; }
    // The coupon's live items with their product's Nm_Produto and No_Tipo, by
    // item number, detached. Served from the cache while it is current for
    // the same selection and no refresh is asked for.
    Recordset ConsultarItens(TipoConsultaItensEnum Tp_Consulta, bool Ic_ObrigatorioRefreshBd);
    Recordset Rs_ItensTodos() { return ConsultarItens(TodosItens, false); }
    Recordset Rs_ItensProdutos() { return ConsultarItens(SomenteProdutos, false); }
    Recordset Rs_ItensServicos() { return ConsultarItens(SomenteServicos, false); }
    Recordset adorsItens() { return ConsultarItens(TodosItens, false); }
    // The receipts linked to the coupon: the type's name, then every column
    // of Recebimento; a receipt whose type is missing is left out.
    db::Recordset adorsRecebimentos();
    Currency ConsultarTotalRecebimentos();
    // Deletes each link of the coupon and the receipt it names; the key must
    // be complete (0x80040201, the record left as it was).
    bool ExcluirRecebimentos();

    // ---- Queries ----
    // The printer's live coupons moved on or after the day, concluded or not,
    // by number.
    db::Recordset Rs_CuponsNaoConcluidos(const QDateTime& Dt_UltimoMovimento, int32_t No_Impressora);
    // The odometer of the vehicle's previous pump sale (0 when none).
    int32_t No_UltimoKm();
    // Litres of pump products on this coupon.
    float Qt_Combustivel();
    // Kilometres per litre on every item of the coupon (deleted ones too).
    void GravarConsumoCombustivel(float Qt_KmPorLitro);
    // Items by stock-card entries: the list is integer codes separated by
    // commas (anything else is refused before a statement runs).
    db::Recordset ItensPeloKardexRs(const QString& inCd_LancamentoCardex);
    db::Recordset ItensPeloKardexSomadosPorProdutoRs(const QString& inCd_LancamentoCardex);
    // Items of settled coupons without an invoice, under the screen's
    // optional filters (a 0 or zero date leaves its filter out).
    db::Recordset CuponsSemEmissaoDeNfRs(int32_t Cd_PessoaUsuaria, int32_t Cd_Produto,
                                         const QDateTime& Dt_EmissaoInicial, const QDateTime& Dt_EmissaoFinal,
                                         const Currency& Qt_UnidadeInicial, const Currency& Qt_UnidadeFinal,
                                         const Currency& Vl_UnitVenda, int32_t Cd_Cliente,
                                         int32_t Cd_TipoRecebimento, int32_t Qt_Recebimento);
    // Items and coupons by fuelling codes (a comma-separated integer list).
    db::Recordset ObterItensPeloCodigoAbastecimento(const QString& InCd_Abastecimento);
    db::Recordset ObterCuponsFiscaisPeloCodigoAbastecimento(const QString& InCd_Abastecimento);
    // Writes the invoice number into the coupon's row while it holds none;
    // a coupon another invoice took first is refused (0x80040660).
    void AssociarANotaFiscal(int32_t No_Nota);
    // Marks the coupon's row invoiced (FL_Fechada 'S') into the receivable;
    // the record in memory is left as it is.
    void AlterarParaFaturado(int32_t Cd_ContaAReceber, const QDateTime& Dt_EfeFechamento,
                             int32_t Cd_FuncionarioEfeFechamento, const QDateTime& Dt_Vencimento,
                             const QDateTime& Dt_Fechamento);
    // Pump, nozzle and the two totalizer readings of each fuelling sold.
    db::Recordset rsAbastecimentos();

protected:
    // Locked inside a transaction only when asked to.
    db::Recordset abrirDaChave(const QStringList& chave) const override;
    // A deleted coupon has no row by its key.
    db::Recordset abrirPelaChave(const QString& tabela, const QStringList& chave, const QString& fim) const override;
    void completarLinha(db::Recordset& rs) override;
    void depoisDeAlterar() override;

private:
    QString instrucaoInsert();
    void corrigirCaixaRecebimentoDiferenteCaixaCupom();
    // The coupon's four key columns of `alias` equal to the record's.
    QString condicaoDoCupom(const QString& alias) const;
    bool chaveCompleta() const;
    // The key check of the members that write by key: reset and 0x80040201.
    void exigirChave(const char* membro, bool restaurar);

    bool m_bloquearLeitura = false;
    bool m_itensAtualizados = false;
    TipoConsultaItensEnum m_selecaoDoCache = TodosItens;
    Recordset m_itens;
};
