#pragma once

#include "DALItemVendido.h"
#include "VOItemCupomFiscal.h"

// The items of the fiscal coupons, keyed by the coupon's key and the item
// number the caller gives. Items are never removed: Excluir marks the row
// deleted and frees its stock-ledger entry and dispensing. The insert and
// the update are written column by column, each value in a fixed literal
// form (the two forms differ, as the point of sale has always written them).
// The members run on the connection the caller holds open.
class DALItemCupomFiscal : public DALItemVendido<VOItemCupomFiscal> {
public:
    DALItemCupomFiscal();

    // Marks the row of the record's key deleted and empties its links; a key
    // without a row changes nothing. Without the key the record is reset
    // and 0x80040201 raised.
    void Excluir() override;
    // Reads the unmarked row of the key, then the item's product over it.
    VOItemCupomFiscal& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    // Writes the record into the row of its key (marked or not). The key of
    // an update is printer, coupon, date, item and product; the company is
    // not tested but written, so a company 0 finds no row (0x80040202).
    void Alterar(bool Ic_Salvando = false) override;
    // Inserts the record as it stands; a duplicate key is the database's
    // 0x80040E2F.
    void Incluir() override;

private:
    QString instrucaoInsert();
    QString instrucaoUpdate() const;
    // The WHERE of the statements by the item's key, lines ended by CR LF.
    QString condicaoDaChave() const;
};
