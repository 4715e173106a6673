#pragma once

#include "DAL.h"
#include "Enumeracoes.h"
#include "VOLanCcBancaria.h"

// The entries of the company's bank accounts, found by account and number
// (a negative account sends a read or an update to the number alone) or by
// the number alone. Inside a transaction every write first takes the
// company's bank accounts, as their balance rewrite does.
class DALLanCcBancaria : public DAL<VOLanCcBancaria> {
public:
    DALLanCcBancaria();

    // Whether another entry of the record's type carries its document
    // identifier, in any account of any company; when altering, the entry
    // itself does not count. Opens the shared connection when it is closed
    // and closes what it opened.
    bool ExisteLancamentoDocumento(Tp_EdicaoEnum No_TipoEdicao);

protected:
    void antesDeEscrever() override;
};
