#include "DerrubarLigacao.h"
#include "Connection.h"
#include "Recordset.h"
#include "SessoesDoServidor.h"

#include <gtest/gtest.h>

namespace teste {

namespace {

Variant valorDe(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &conexao);
    return rs.Fields(0).Value();
}

}  // namespace

void derrubarLigacao(db::Connection& conexao, const QString& stringConexao)
{
    const int32_t processo = valorDe(conexao, QStringLiteral("SELECT pg_backend_pid()")).paraLong();
    db::Connection administrador;
    administrador.setConnectionString(stringConexao);
    administrador.Open();
    EXPECT_TRUE(encerrarSessoes(administrador, QStringLiteral("SELECT %1 AS pid").arg(processo)))
        << "o processo " << processo << " do servidor não terminou";
}

}  // namespace teste
