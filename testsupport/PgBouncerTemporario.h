#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

namespace teste {

// A pgbouncer of one test's own before a PostgreSQL server, as an
// administrator sets one up: every database of that server, its
// configuration, users' file, log and pid file in a temporary folder, on a
// free port of 127.0.0.1, and the login's options ignored
// (ignore_startup_parameters = options), its documented way of taking a
// client that sends them. Run as the cluster's owner when the test runs as
// root (pgbouncer refuses root), never as the package's service. The
// destructor stops it.
class PgBouncerTemporario {
public:
    PgBouncerTemporario();
    ~PgBouncerTemporario();
    PgBouncerTemporario(const PgBouncerTemporario&) = delete;
    PgBouncerTemporario& operator=(const PgBouncerTemporario&) = delete;

    // Whether the pgbouncer program is installed; tests skip when it is not.
    static bool instalado();
    // Starts it before the server ("host:port") in a pool mode ("session",
    // "transaction"), with `sessoes` server sessions per database and user,
    // for one user and its password; waits until it takes connections.
    // False, with relato(), when it did not start.
    bool iniciar(const QString& servidor, const QString& modo, const QString& usuario, const QString& senha,
                 int sessoes);
    // A setting of its [pgbouncer] section other than the guide's, given
    // before iniciar (server_reset_query, say); the last one given holds.
    void definir(const QString& chave, const QString& valor);
    const QString& relato() const { return m_relato; }
    QString servidor() const;  // "127.0.0.1:<port>"
    int porta() const { return m_porta; }
    // Its configuration file's text, as the administrator wrote it.
    QString configuracao() const;

private:
    bool aceita() const;

    QTemporaryDir m_pasta;
    QString m_dono;
    int m_porta = 0;
    qint64 m_pid = 0;
    QString m_relato;
    QList<QPair<QString, QString>> m_ajustes;
};

}  // namespace teste
