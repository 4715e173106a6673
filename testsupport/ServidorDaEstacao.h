#pragma once

#include "ServidorPostgreSQLTemporario.h"
#include "VariavelDeAmbiente.h"

#include <optional>

namespace teste {

// The database's server of one test's own, made before the station's
// database is: a base listed before the fixture that makes the test
// database, which then lives on this server, so the test stops and starts
// it under a running screen. On SQLite there is no server, and nothing is
// made.
class ServidorDaEstacao {
protected:
    ServidorDaEstacao();

    ServidorPostgreSQLTemporario servidor;
    bool criado = false;

private:
    std::optional<VariavelDeAmbiente> m_host, m_porta, m_usuario, m_senha;
};

}  // namespace teste
