#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class VOSistema;

namespace teste {

// A PostgreSQL cluster of one test's own, in a temporary folder, on a free
// port of 127.0.0.1, that the test stops and starts under a running program;
// the cluster the other tests share is never touched. Built with the
// initdb and pg_ctl of the version the run tests (the folder
// VEXO_PG_BINARIOS names), else the installed server's; run by an
// unprivileged user when the test runs as root (initdb refuses root):
// VEXO_PG_DONO, else "vexotest", created as scripts/postgresql.sh does when
// missing. Its socket is in a
// short folder of its own under /tmp, whatever TMPDIR is: a socket's path
// is limited to 107 bytes. The destructor stops it and removes the folders.
class ServidorPostgreSQLTemporario {
public:
    ServidorPostgreSQLTemporario();
    // Built with the initdb, pg_ctl and postgres of `binarios`, a version
    // of the test's choosing; criar() fails naming a folder without them.
    explicit ServidorPostgreSQLTemporario(const QString& binarios);
    ~ServidorPostgreSQLTemporario();
    ServidorPostgreSQLTemporario(const ServidorPostgreSQLTemporario&) = delete;
    ServidorPostgreSQLTemporario& operator=(const ServidorPostgreSQLTemporario&) = delete;

    // Whether a folder of initdb and pg_ctl was found or named; tests skip
    // when none was.
    bool instalado() const { return !m_binarios.isEmpty(); }
    // Each returns false when its command failed; relato() then says why.
    // initdb, then the first start; with a password, logins over TCP
    // must give it, through the socket none.
    bool criar(const QString& senha = {});
    bool iniciar();  // waits until the server accepts connections
    bool parar();    // a fast shutdown: the server ends every session
    const QString& relato() const { return m_relato; }

    QString servidor() const;  // "127.0.0.1:<port>"
    // What the server logged so far.
    QString registro() const;
    // Gives a system record the settings of this server's maintenance database.
    void apontar(VOSistema& sistema) const;

private:
    bool executar(const QString& programa, QStringList argumentos);
    bool pgCtl(const QStringList& argumentos);
    bool prepararDono();
    QString dados() const;

    QString m_binarios;
    QTemporaryDir m_pasta;
    QTemporaryDir m_soquete;
    QString m_dono;  // empty: the test's own user runs the server
    int m_porta = 0;
    bool m_ativo = false;
    QString m_relato;
};

}  // namespace teste
