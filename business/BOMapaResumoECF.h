#pragma once

#include "BO.h"
#include "DALMapaResumoECF.h"
#include "VOMapaResumoECF.h"

// The daily summary map of one fiscal printer: the day's coupon range,
// grand totals, cancellations and sales per tax slot, found by company,
// movement day and printer. The record members run inside the caller's
// connection.
class BOMapaResumoECF : public BO<VOMapaResumoECF, DALMapaResumoECF> {
public:
    BOMapaResumoECF();

    // A new reduction counter that collides with another map of the same
    // printer and day is refused with 0x80040660.
    // The day's coupon corrections and the write stand or fall together,
    // inside the caller's transaction when there is one.
    void Alterar(bool Ic_Salvando = false) override;
    void Incluir() override;

    // The printer's latest map on or before the record's day, and its latest
    // strictly before it, into the record; none raises 0x80040202.
    VOMapaResumoECF& ConsultarUltimo(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    VOMapaResumoECF& ConsultarAnterior(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    // The printer's net sales of the record's day at one ICMS rate; 0 when
    // none was sold at it.
    Currency ConsultaVendaParaAliquota(const Currency& Pc_Aliquota);

    // What to look at before the map is stored: its gaps with the previous
    // map and with the printer's type-60 master row, then the coupons that
    // break the day's chain of grand totals. Without any of the first, the
    // day's coupons are first realigned with the map's day and counter, each
    // committed by itself (progress window; its cancel raises 0x80042D72).
    // Empty when nothing was found. The edit type is not used.
    QString Avisos(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido);

    // Fills the map of the record's company, printer and day from the day's
    // coupons and items, the printer's type-60 rows, its previous map (the
    // slots it lacks from the day's stored reduction Z) and the company's ISS
    // rate; the day's final discounts are first spread over their items.
    // Nothing is saved. Always false: no caller reads it.
    bool ObterDadosMapaResumo();

protected:
    // Inserts, updates and deletes of a closed day are refused; inserts and
    // updates need the key and totals that add up.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    // Inserts and updates correct the day's coupons even when the map is
    // then refused.
    void antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao) override;

private:
    void guardarDiaFechado() const;
    // The goods (exempt, non-incidence, substitution and ICMS slots) and the
    // services (the other slots) of the map.
    struct Totalizadores {
        Currency mercadorias;
        Currency servicos;
    };
    Totalizadores somaTotalizadores() const;

    // Deletes the day's coupons that, by the chain of grand totals from the
    // map's initial one, never reached the printer's total or were
    // cancelled on it.
    void ExcluirCupomNaoConcluido();
    // Spreads each coupon's final discount over its items as a per-unit
    // alteration, then gives the items around the day without one a zero.
    void RatearDescontoFinalCupomParaAlteracaoDigitadaDoItem();
    // Gives the coupons within the map's grand-total range the map's day and
    // reduction counter, and a cancellation total that went backwards the
    // previous coupon's.
    void corrigeDataMovimento();
    // Appends a warning for each coupon that breaks the day's chain.
    void ConfereSomaDosCuponComVendaLiquida(uint8_t& No_Avisos, QString& Ds_Avisos);
};
