#pragma once

#include "DALBase.h"

// The family member of a reconciliation table: keyed by company, a second
// code (tank or pipe system) and the reconciliation moment, which finds its
// row only to the exact second.
class DALConciliacaoBase : public DALBase {
public:
    void Excluir() override;

protected:
    using DALBase::DALBase;

    // The table's row of the key, the moment written to the second; the
    // search, the update and the check of another computer's change read
    // the same row.
    db::Recordset abrirPelaChave(const QString& tabela, const QStringList& chave, const QString& fim) const override;
    // A query on the table's columns and no row: the moment is never Null.
    QString origemDaInclusao() const override;
    // The record's moment as an SQL literal.
    QString momento() const;

private:
    // WHERE of the record's key; the key's columns are company, code, moment.
    QString ondeDaChave(const QStringList& chave) const;
};
