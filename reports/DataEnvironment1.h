#pragma once

#include "ComandoDeRelatorio.h"
#include "Conjunto.h"

#include <memory>

class VOSistema;

namespace db {
class Connection;
}

// The report data environment of one call: a connection of its own, opened
// with the report connection string, and the catalogue of named commands
// run on it.
class DataEnvironment1 {
public:
    explicit DataEnvironment1(const VOSistema& sistema);
    ~DataEnvironment1();

    // Opens ConexaoRemoto; the engine's error when it cannot.
    void abrir(const QString& stringConexao);
    // Runs a command by name with its parameters by position: the outermost
    // level of its rows. 3265 for an unknown name.
    Conjunto executar(const QString& nome, const QList<Variant>& valores);

    static const ComandoDeRelatorio& comando(const QString& nome);

private:
    Conjunto consultar(const QString& sql, const QList<int>& tipos, const QList<Variant>& valores, const QString& nivel);

    const VOSistema& m_sistema;
    std::unique_ptr<db::Connection> m_conexao;
};
