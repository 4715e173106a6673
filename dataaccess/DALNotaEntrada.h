#pragma once

#include "DAL.h"
#include "VONotaEntrada.h"

namespace db {
class Recordset;
}

// The purchase invoices: found by company, type, number and supplier, or,
// when one of those is 0, by company and entry number; deleted only by the
// first. The entry number is drawn from the general sequencer before an
// insert and an update never changes it. The members run on the connection
// the caller holds open.
class DALNotaEntrada : public DAL<VONotaEntrada> {
public:
    DALNotaEntrada();

    // The queries below read the invoice of the record and come detached and
    // read-only, on the connection the caller holds.
    // The invoice's items with their product's name and pump mark, by item
    // number.
    db::Recordset ItensRs();
    // The quantity of each pump-sold product on the invoice, by product.
    db::Recordset ItensAgrupadoPorCombustivelRs();
    // The quantity of the product the invoice unloaded: one row, or none.
    db::Recordset SomaDescargaDeUmProdutoRs(int32_t Cd_Produto);
    // The invoice's unloads with the product's name, by tank.
    db::Recordset DescargasRs();
    // The payables linked to the invoice by company, supplier, type and number.
    db::Recordset ContasAPagarRs();
    // The distinct CFOP codes of the invoice's items, each followed by one
    // blank (a Null code by its blank alone); "" without items. Brackets
    // its own connection.
    QString CFOPsItens();

protected:
    QString origemDaInclusao() const override;

private:
    // The WHERE of the invoice's items: its company and entry number.
    QString doCondicaoDaNota() const;
};
