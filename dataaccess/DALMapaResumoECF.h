#pragma once

#include "DAL.h"
#include "RateioDoDescontoFinal.h"
#include "VOMapaResumoECF.h"

class Currency;
namespace db {
class Recordset;
}

// The printers' daily summary maps, one row per company, movement day,
// printer and reduction counter, and the day's sales that a map is built
// from, summed by the database over the coupon tables. A map is found by
// company, day and printer; deleting it names its reduction counter too.
//
// No member opens the shared connection or a transaction: the caller holds
// both. The day's sums count every coupon and item, deleted or not.
class DALMapaResumoECF : public DAL<VOMapaResumoECF> {
public:
    DALMapaResumoECF();

    // The printer's latest map on or before the record's day, and its latest
    // map strictly before it, into the record; none raises 0x80040202 (the
    // record reset first when the flag is set).
    VOMapaResumoECF& ConsultarUltimo(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    VOMapaResumoECF& ConsultarAnterior(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);

    // ---- The day's sales from the coupons ----
    // The net sale of the printer's day at one ICMS rate: each item's
    // quantity times its unit price less its share of the final discount,
    // rounded to cents, then added; an item without a share adds nothing.
    Currency ConsultaVendaParaAliquota(const Currency& Pc_Aliquota);
    // Rewrites Vl_Isentas of every coupon of the company's day (all its
    // printers), then answers the printer's day totals: one row, or none when
    // the printer sold nothing that day.
    db::Recordset Rs_SomaVendasCFAgrupadosPorECF();
    // The final discounts of the printer's day spread over the live items of
    // its live coupons to the cent.
    RateioDoDescontoFinal RateioDoDescontoFinalDoDia();
    // The printer's coupons of the movement day, and of every issue day from
    // it on, by number; and those of the day with a final discount.
    db::Recordset rsCupomFiscais();
    db::Recordset rsCupomFiscaisDataMovimentoEProximoDia();
    db::Recordset rsCupomFiscaisComDescontoFinalCupom();
    // Stores on each item of one coupon its per-unit share of the coupon's
    // final discount: the unit price times the factor, to the money column's
    // four decimals.
    bool RatearDescontoFinalCupom(int32_t Cd_PessoaUsuaria, int32_t No_Impressora, int32_t No_CupomFiscal,
                                  const QDateTime& Dt_Emissao, double Vl_FatorDescontoFinalCupom);
    // A share of 0 for the company's items issued from the day before to the
    // day after that still have none.
    bool ZerarDescontoFinalCupomNulo(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Emissao);

private:
    QString sqlDaImpressoraAte(const char* comparacao, const char* ordem) const;
    // Company, printer and movement day of the record, for the coupons of
    // `alias`.
    QString doDiaDaImpressora(const QString& alias) const;
};
