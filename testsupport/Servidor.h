#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace teste {

class BancoDeTeste;

// A PostgreSQL server as the README's server command names it.
struct Servidor {
    QString host;
    int porta = 0;
    QString usuario;
    QString senha;

    QString endereco() const { return host + QLatin1Char(':') + QString::number(porta); }
    // The test command's cluster (VEXO_PG_*); port 0 when none is given.
    static Servidor doAmbiente();
    // The server of a test database on PostgreSQL, with its login.
    static Servidor doBanco(const BancoDeTeste& banco);
};

// The statements run on a database of the server by a connection of the
// test's own; the first failure's text, empty when all ran.
QString administrar(const Servidor& servidor, const QStringList& sql, const QString& banco = QStringLiteral("postgres"));

// The first field of the query's first row, as text; the failure's text when
// it failed. `antes` runs first on the same connection (a setting of the
// session, say).
std::string ler(const Servidor& servidor, const QString& sql, const QString& banco = QStringLiteral("postgres"),
                const QStringList& antes = {});

// The settings a text literal may be read under: the layer's login's, then
// those a pooler may leave from a database's defaults.
const std::vector<QStringList>& ajustesDeTexto();
// The settings of `ajustes` as the server reports them and the query's one
// value, on a session of the test's own to the test database that first
// runs them: "off safe_encoding 1".
std::string lerSobAjustes(const BancoDeTeste& banco, const QStringList& ajustes, const QString& sql);
// What lerSobAjustes gives for the value under `ajustes`.
std::string sobAjustes(const QStringList& ajustes, const std::string& valor);

}  // namespace teste
