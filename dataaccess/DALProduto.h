#pragma once

#include "DAL.h"
#include "VOProduto.h"

class QDateTime;
namespace db {
class Recordset;
}

// The products and services of each user company, keyed by the company and
// the generated product code, also found by bar code alone. Saving one asks
// its pumps to take the price again. The stock and ledger queries read the
// product of the record's company and code; their record sets are detached
// from the connection and the caller's to keep.
class DALProduto : public DAL<VOProduto> {
public:
    DALProduto();

    VOProduto& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override
    {
        return Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro, true);
    }
    // By company and code, else by bar code in any company; with
    // Ic_ConsultaUltimoCusto the last purchase cost goes into Vl_CustoUltimo.
    VOProduto& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro, bool Ic_ConsultaUltimoCusto);
    // Writes the row, then flags every pump of the product for a price change.
    void Alterar(bool Ic_Salvando = false) override;

    // The stock and averages just before the day: the newest ledger row
    // before it, else the product's initial figures. A missing product
    // raises 0x80040201; otherwise true.
    bool UltimoEstoqueDeKardexAtualizado(const QDateTime& Dt_InicialDeAtualizacao, float& Qt_Estoque,
                                         float& Vl_CustoMedio, float& Vl_CredIcmsMedio);
    // The product with its group name and its ledger stock at the end of the
    // day; no row when the ledger has none up to it.
    db::Recordset rsEstoque(const QDateTime& Dt_Movimento);
    // The ledger rows of the days from Dt_Inicial to Dt_Final, both included;
    // the second only those whose running stock is below zero.
    db::Recordset rsKardex(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    db::Recordset rsKardexNegativo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    // One row, SomaDeQt_Litros (Null when none): the litres of the product's
    // nozzles that ended on the day and were sold on a coupon of another day;
    // and the settled litres sold on a coupon of the day that ended on another.
    db::Recordset rsSomaDeAbastecimentoDoDiaBaixadoEmOutraData(const QDateTime& Dt_Termino);
    db::Recordset rsSomaDeAbastecimentoDeOutraDataBaixadoNoDia(const QDateTime& Dt_Termino);
    // The litres of the product's sale fuellings ended by the day's end that
    // the ledger has not yet taken out by then.
    db::Recordset rsSomaDeAbastecimentoAindaNoKardex(const QDateTime& Dt_Termino);

protected:
    QString origemDaInclusao() const override;

private:
    Currency UltimoCusto();
    QString sqlKardex(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final) const;
};
