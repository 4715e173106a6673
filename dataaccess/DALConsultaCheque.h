#pragma once

#include "DAL.h"
#include "VOConsultaCheque.h"

// The cheques the station consulted or recorded before taking them. A cheque
// is found by its bank data (bank, branch, account and number, none of them
// 0 or empty) or else by its CMC7 line. Consultar and Existe open their own
// bracket on the shared connection.
class DALConsultaCheque : public DAL<VOConsultaCheque> {
public:
    DALConsultaCheque();

    VOConsultaCheque& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
    bool Existe() override { return Existe(false); }
    // An unidentified cheque is refused (0x80040201), the record reset first
    // with the flag; a missing row answers false and leaves the record alone.
    bool Existe(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);

protected:
    // A stored CPF or CNPJ the record refuses is left empty; the rest of the
    // row is still read.
    int32_t recusaDoRegistroIgnoradaAoLer() const override;
};
