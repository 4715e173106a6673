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
    db::Recordset abrirPelaChave(const QString& tabela, const QStringList& chave, const QString& fim) const override;
    QString origemDaInclusao() const override;
};
