#pragma once

#include "BancoDeTeste.h"
#include "Connection.h"
#include "EsquemaEmMemoria.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <memory>
#include <set>

// A PostgreSQL connection string in the layer's grammar.
QString stringCom(const QString& servidor, const QString& banco, const QString& usuario, const QString& senha);

// A fresh database of the engine under test holding the table Valores, one
// column per value kind, declared to the layer through a schema in memory.
class BancoFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The table's DDL in the engine's types.
    QString ddlValores() const;
    // A number read by a query of one value.
    int contar(const QString& sql);
    // The keys of Valores the condition keeps (every key when empty), in order.
    std::set<int> chaves(const QString& condicao = {});
    // The first value a query gives on a connection, as text.
    static QString valorDe(db::Connection& c, const QString& sql);
    // A PostgreSQL connection's own handle in Qt's registry, found by its
    // server process: what no text of the program's could send goes there.
    static QSqlDatabase ligacaoDoDriver(db::Connection& c);

    std::unique_ptr<teste::BancoDeTeste> banco;
    db::EsquemaEmMemoria esquema;
    db::Connection conexao;
};
