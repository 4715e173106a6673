#pragma once

#include "BOSistema.h"
#include "Connection.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "Variant.h"
#include "Vexo.h"

#include <gtest/gtest.h>

// A fixture on the point of sale's module database: statements and one
// value ("v" of the first row, empty without one) on the module's own
// connection, opened for the call.
class ComandosNoBanco : public ::testing::Test {
protected:
    void executar(const QString& sql)
    {
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        sistema.ObVO().ConnectionDb().Execute(sql);
        sistema.FecharConexao(QStringLiteral("Teste"));
    }

    Variant ler(const QString& sql)
    {
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const Variant v = rs.Eof() ? Variant() : rs.valor(QStringLiteral("v"));
        sistema.FecharConexao(QStringLiteral("Teste"));
        return v;
    }
};
