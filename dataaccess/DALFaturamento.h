#pragma once

#include <QString>
#include <cstdint>

class Currency;
class QDateTime;
class VOCupomFiscal;
class VOSistema;
namespace db {
class Recordset;
}

// The queries of credit-sale billing and the marking of billed coupons. A
// coupon is pending while its closing flag is 'N', it carries no receivable
// and its sale condition lies between 10 and 19. The members run on the
// connection the caller holds open; the record sets come detached.
class DALFaturamento {
public:
    VOSistema& ObVOSistema() const;
    // Set before any member runs; not owned.
    void setObVOSistema(VOSistema* sistema) { m_sistema = sistema; }

    // The sum of the net totals of the company's coupons carrying the
    // receivable; 0 without any.
    Currency BuscarTotalDosCuponsDaConta(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber);
    // The receivable's debit, and so its balance, set by its key, every
    // other column as stored.
    void AlterarDebitoDaConta(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber, const Currency& Vl_Debito);
    // The receivables whose code lies in the range, of any company, with the
    // debtor's name and payment type, by name.
    db::Recordset ContaAReceberDoFaturamentoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceberInicial,
                                               int32_t Cd_ContaAReceberFinal);
    // The company's pending coupons closed up to the date, per customer,
    // closing date and due date, with their summed net total; customers
    // barred from selling (restriction 3) left out.
    db::Recordset CuponsAFaturaRs(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Faturamento);
    // One customer's pending coupons with his portfolio, invoice mode and
    // payment type.
    db::Recordset CuponsAFaturaSeletivoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_Pessoa);
    // The items of the coupons carrying the receivable, one row per product,
    // price and tax data; goods only unless services are asked for too.
    db::Recordset ItensCompoeNfFaturamentoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber,
                                             bool Fl_EmitirNfServicosDeCupom);
    // Bills, in one statement, the customer's coupons closed and due on the
    // two dates that are still pending. True once the statement ran.
    bool MudarCupomPendenteParaFaturado(int32_t Cd_PessoaUsuaria, int32_t Cd_Cliente, int32_t Cd_ContaAReceber,
                                        const QDateTime& Dt_Faturamento, const QDateTime& Dt_Vencimento,
                                        int32_t Cd_FuncionarioEfeFechamento);
    // Bills the coupon of the record's key, moving it to the two dates, only
    // while it is still pending; a coupon billed meanwhile (by another
    // station) raises 0x80040660 and is left as it is.
    void MudarCupomSelecionadoParaFaturado(const VOCupomFiscal& cupom, int32_t Cd_ContaAReceber,
                                           const QDateTime& Dt_EfeFechamento, int32_t Cd_FuncionarioEfeFechamento,
                                           const QDateTime& Dt_Vencimento, const QDateTime& Dt_Fechamento);
    // The invoices whose receivable lies in the range, of any company, with
    // the person's name.
    db::Recordset NotasFiscaisDoFaturamentoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceberInicial,
                                              int32_t Cd_ContaAReceberFinal);
    // What the receivable's coupons sold of one item group: the sum of
    // quantity times price, each product rounded to the cent (ties to even).
    Currency ValorVendidoDoItem(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber, int32_t Cd_Produto,
                                const Currency& Vl_UnitVenda, const QString& No_SitTributaria, float Tx_Icms,
                                bool Fl_IssRetido, float Tx_BaseCalculo, const QString& No_TribIcms);

    // The receivable's coupons per vehicle (those without one as one group),
    // each row with the receivable's issue date and debit and the coupons'
    // summed net total. The company is not needed: the code alone picks the
    // receivable.
    db::Recordset RsCuponsAgrupadosPorVeiculo(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber);
    // Every item line of the company's coupons on the receivable that name a
    // registered vehicle, by date and vehicle.
    db::Recordset RsCuponsAnalitico(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber);
    // Per registered vehicle, the fuel bought and the kilometres it covers.
    db::Recordset RsCuponsSintetico(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber);
    // One vehicle's item lines in time order.
    db::Recordset RsCuponsAnaliticoDoVeiculo(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceber,
                                             const QString& Cd_Veiculo);

private:
    db::Recordset consultar(const QString& sql) const;
    void executar(const QString& sql) const;

    VOSistema* m_sistema = nullptr;
};
