#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace teste {

// A PostgreSQL server as the README's server command names it.
struct Servidor {
    QString host;
    int porta = 0;
    QString usuario;
    QString senha;

    QString endereco() const { return host + QLatin1Char(':') + QString::number(porta); }
    // The test command's cluster (VEXO_PG_*); port 0 when none is given.
    static Servidor doAmbiente();
};

// The statements run on a database of the server by a connection of the
// test's own; the first failure's text, empty when all ran.
QString administrar(const Servidor& servidor, const QStringList& sql, const QString& banco = QStringLiteral("postgres"));

// The first field of the query's first row, as text; the failure's text when
// it failed. `antes` runs first on the same connection (a setting of the
// session, say).
std::string ler(const Servidor& servidor, const QString& sql, const QString& banco = QStringLiteral("postgres"),
                const QStringList& antes = {});

}  // namespace teste
