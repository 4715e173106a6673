#pragma once

#include "ServidorPostgreSQLTemporario.h"

#include <QString>

class VOSistema;

namespace teste {

// A PostgreSQL server of the test's own whose logins over TCP need a
// password no folder knows: any stored login is refused (0x80040E4D), as a
// station's pointed at the wrong server, or given the wrong user, is. Made
// and started at construction.
class ServidorQueRecusaOLogin {
public:
    ServidorQueRecusaOLogin();

    // Whether initdb and pg_ctl are installed: a test skips only when they
    // are not, and fails when the server, installed, does not start.
    bool instalado() const { return m_servidor.instalado(); }
    // Whether it runs; relato() says why not.
    bool disponivel() const { return m_disponivel; }
    const QString& relato() const { return m_servidor.relato(); }
    QString servidor() const { return m_servidor.servidor(); }
    // The settings, current and default server, pointed at it; their login
    // and database name kept.
    void apontar(VOSistema& vo) const;

private:
    ServidorPostgreSQLTemporario m_servidor;
    bool m_disponivel = false;
};

}  // namespace teste
