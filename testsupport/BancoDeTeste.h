#pragma once

#include <QString>
#include <QStringList>

class VOSistema;
namespace db {
enum class Motor;
}

namespace teste {

// True when this run's database tests target PostgreSQL (VEXO_TEST_BD=postgresql).
bool emPostgreSQL();
// The engine under test.
db::Motor motorEmTeste();
// The major version (13, 14, ...) of the PostgreSQL server the tests are
// given (VEXO_PG_HOST, VEXO_PG_PORT, VEXO_PG_USER, VEXO_PG_PASSWORD).
int versaoDoPostgreSQL();

// A fresh, empty database of the engine under test: an empty SQLite file
// made in a temporary folder, or a new database on the PostgreSQL server given by
// VEXO_PG_HOST (127.0.0.1), VEXO_PG_PORT, VEXO_PG_USER and VEXO_PG_PASSWORD.
// A server given that does not make it throws std::runtime_error, naming the
// server and its reason. The destructor removes it.
class BancoDeTeste {
public:
    BancoDeTeste();
    ~BancoDeTeste();
    BancoDeTeste(const BancoDeTeste&) = delete;
    BancoDeTeste& operator=(const BancoDeTeste&) = delete;

    // Whether the engine under test is reachable; database tests call
    // GTEST_SKIP() when it is not (PostgreSQL without VEXO_PG_PORT).
    bool disponivel() const { return m_disponivel; }

    // The settings a system record needs to reach it.
    int cdBD() const;                        // 11 SQLite, 21 PostgreSQL
    QString provider() const;                // "SQLite" or "PostgreSQL"
    QString servidor() const { return m_servidor; }  // file path, or host:port
    QString nomeBanco() const { return m_nomeBanco; }
    QString usuario() const { return m_usuario; }
    QString senha() const { return m_senha; }
    // A full connection string in the database layer's grammar.
    QString stringConexao() const;
    // Gives a system record the settings above.
    void apontar(VOSistema& sistema) const;
    // The statement committed at once by a connection of its own, as another
    // computer writes.
    void executarDeFora(const QString& sql) const;
    // PostgreSQL: runs statements on the server's maintenance database, as
    // this database's user (a copy of it made or dropped).
    void administrar(const QStringList& comandos) const;
    // PostgreSQL: ends the sessions waiting on this database, this
    // process's kept ones and the idle ones of programs the test started,
    // so that it can be the template of a copy.
    void soltarSessoes() const;
    // PostgreSQL: ends the server sessions whose process ids the query gives
    // (one column, pid), each awaited up to 10 s; whether all are gone.
    bool encerrarSessoes(const QString& pids) const;

private:
    bool m_disponivel = false;
    QString m_servidor;
    QString m_nomeBanco;
    QString m_usuario;
    QString m_senha;
    QString m_pasta;
};

}  // namespace teste
