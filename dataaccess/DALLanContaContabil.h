#pragma once

#include "DAL.h"
#include "VOLanContaContabil.h"

// A company's accounting entries, numbered by the general sequencer across
// companies and accounts: the company and the number find an entry, and the
// reads and updates ask for its account too.
class DALLanContaContabil : public DAL<VOLanContaContabil> {
public:
    DALLanContaContabil();

protected:
    db::Recordset abrirDaChave(const QStringList& chave) const override;
    QString origemDaInclusao() const override;
};
