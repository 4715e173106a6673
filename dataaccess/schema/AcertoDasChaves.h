#pragma once

#include "FormaDaTabela.h"

#include <QList>
#include <QString>

namespace db {
class Connection;
}

// The keys an upgrade leaves behind brought to what a new database holds:
// the foreign keys a rebuild or a step added without checking the rows
// (PostgreSQL's NOT VALID) validated, and the primary keys a rebuilt table
// took from its copy (PostgreSQL's "tmp_<table>_pkey") named as a new
// database names them. Runs outside a transaction, one statement at a time.
class AcertoDasChaves {
public:
    // A foreign key whose stored rows name a parent that is not there.
    struct Recusada {
        QString tabela;
        QString estrangeira;
        qint64 linhas = 0;
    };

    explicit AcertoDasChaves(db::Connection& conexao) : m_conexao(conexao) {}

    // Each unchecked key validated when no row refuses it; the others stay
    // as they are and are returned. SQLite marks no key unchecked: there
    // every foreign key's rows are counted.
    QList<Recusada> validarEstrangeiras();
    void renomearChavesPrimarias();

    // The rows of the table that the foreign key refuses: all its columns
    // filled and no parent row with those values.
    static qint64 linhasRecusadas(db::Connection& conexao, const QString& tabela,
                                  const FormaDaTabela::Estrangeira& estrangeira);

private:
    db::Connection& m_conexao;
};
