#pragma once

#include "DAL.h"
#include "VOPessoa.h"

// The person rows every user company shares. A person is read by its code
// or, with no code, by its CPF or CNPJ as stored. A new row is stamped with
// the day it was registered.
class DALPessoa : public DAL<VOPessoa> {
public:
    DALPessoa();

    // Today's date of the clock, at 00:00, into the row's Dt_Inclusao; the
    // record keeps what it held.
    static void carimbarInclusao(db::Recordset& rs);

    // Every person row, detached from the connection and read-only, in the
    // database's order.
    db::Recordset RsTodasPessoas();

protected:
    QString origemDaInclusao() const override;
    void completarLinhaNova(db::Recordset& rs) override;
};
