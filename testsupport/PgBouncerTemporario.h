#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace teste {

// A pgbouncer of one test's own before a PostgreSQL server, configured as
// the server guide's minimal pgbouncer.ini says (read from the guide at
// each start, so the two cannot part), with the test's server, its own port
// of 127.0.0.1, its files (configuration, users, log and pid file) in a
// temporary folder and its clients trusted; a test gives beside them only
// the setting it varies. Run as the cluster's owner when the test runs as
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
    // Starts it before the server ("host:port") for one user and its
    // password, with the guide's settings; waits until it takes
    // connections. False, with relato(), when it did not start.
    bool iniciar(const QString& servidor, const QString& usuario, const QString& senha);
    // The same in a pool mode ("session", "transaction") with `sessoes`
    // server sessions per database and user.
    bool iniciar(const QString& servidor, const QString& modo, const QString& usuario, const QString& senha,
                 int sessoes);
    // A setting of its [pgbouncer] section other than the guide's, given
    // before iniciar (server_reset_query, say); the last one given holds.
    void definir(const QString& chave, const QString& valor);
    // Its [databases] lists that database alone, as the guide's line gives
    // every one; given before iniciar.
    void listarSo(const QString& banco);
    // It listens where the guide's listen_addr says and checks passwords as
    // its auth_type says, rather than on 127.0.0.1 alone trusting every
    // client; given before iniciar.
    void escutarComoOGuia() { m_comoOGuia = true; }
    const QString& relato() const { return m_relato; }
    QString servidor() const;  // "127.0.0.1:<port>"
    int porta() const { return m_porta; }
    // Its configuration file's text, as the administrator wrote it.
    QString configuracao() const;
    // What it logged so far.
    QString registro() const;
    // Its console's RECONNECT, as an administrator runs it: each server
    // session is closed once its client leaves it, the next client's a new
    // login. Empty when done, else why not.
    QString reconectar() const;

private:
    static QStringList doGuia();
    QString arquivo(const QString& servidor, QList<QPair<QString, QString>> ajustes) const;
    bool aceita() const;

    QTemporaryDir m_pasta;
    QString m_dono;
    QString m_usuario;
    QString m_senha;
    int m_porta = 0;
    qint64 m_pid = 0;
    QString m_relato;
    QList<QPair<QString, QString>> m_ajustes;
    QString m_soOBanco;
    bool m_comoOGuia = false;
};

}  // namespace teste
