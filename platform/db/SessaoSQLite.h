#pragma once

#include "Sessao.h"

namespace db {

// An SQLite file: WAL, synchronous FULL, foreign keys on, a busy wait as long
// as the command time-out, and IMMEDIATE transactions (a writer takes the
// lock at the begin, so two writers never deadlock on an upgrade).
class SessaoSQLite : public Sessao {
public:
    SessaoSQLite();
    void aplicarCommandTimeout(int segundos) override;

private:
    void abrirBanco(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout) override;
    QString comandoInicio() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    void configurar(int commandTimeout);
};

}  // namespace db
