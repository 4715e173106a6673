#pragma once

#include "FormaDaTabela.h"

#include <QStringList>

#include <functional>

namespace db {
class Connection;
}

// What a live table holds beyond what the system names: an administrator's
// own columns, indexes, constraints and triggers, the views over the table
// and, on PostgreSQL, its grants, comments, storage options and the
// sequences its columns own. Read from the engine's own definitions
// (PostgreSQL's catalogue, SQLite's sqlite_master) before a rebuild drops
// the table, so that the rebuilt one carries the columns with their values
// and gets every other object again as the engine held it, never as the
// declaration would make it.
struct ObjetosDoAdministrador {
    // One object in an upgrade's way, in words: why the upgrade cannot pass
    // it, and what the administrator does.
    struct Impedimento {
        QString motivo;
        QString remedio;
    };

    // The live table's columns the system does not name.
    QList<FormaDaTabela::Coluna> colunas;
    // Each of those columns' definition, for the rebuilt table's CREATE TABLE.
    QStringList definicoes;
    // Run before the table is dropped: what the engine would not let the
    // rebuild pass (the views over it, SQLite's triggers elsewhere naming it,
    // PostgreSQL's sequences its columns own).
    QStringList remocoes;
    // Run once the rebuilt table has its name.
    QStringList recriacoes;
    // What the rebuild could not make again; empty when it can make all.
    QList<Impedimento> impedimentos;

    // `retirados`: the names the system once gave columns, indexes and
    // foreign keys of the table and no longer declares, its own and not the
    // administrator's.
    static ObjetosDoAdministrador ler(db::Connection& conexao, const FormaDaTabela& atual,
                                      const FormaDaTabela& declarada, const QStringList& retirados);
    // The live table as far as the system speaks of it: the columns,
    // indexes and foreign keys it declares or retired (on SQLite, which
    // keeps no names, the foreign keys on those columns). Another foreign
    // key is the administrator's: it never makes the table differ.
    static FormaDaTabela doDeclarado(const FormaDaTabela& atual, const FormaDaTabela& declarada,
                                     const QStringList& retirados);
    // What changing the live table `lida` in place from its declared part
    // `atual` into `nova` would meet that no step carries, read before any
    // step changes anything (PostgreSQL; an SQLite rebuild carries all):
    // what uses a column whose type changes (a view, rule, policy, trigger,
    // generated column, SQL-standard function body), a table inheriting the
    // table or inherited by it, and a foreign key the catalogue does not
    // declare on a key that changes.
    static QList<Impedimento> noCaminho(db::Connection& conexao, const FormaDaTabela& lida, const FormaDaTabela& atual,
                                        const FormaDaTabela& nova);
    // The checks of the live table `lida` (PostgreSQL) over a column whose
    // type the change from `atual` into `nova` makes another that the
    // converted values would break: each counted on the rows as the change
    // would leave them, `conversao` giving a changed column's value from the
    // stored row, before any step changes anything.
    static QList<Impedimento> verificacoesRecusadas(db::Connection& conexao, const FormaDaTabela& lida,
                                                   const FormaDaTabela& atual, const FormaDaTabela& nova,
                                                   const std::function<QString(const QString&)>& conversao);
    // Every reason, "Nada foi alterado.", then what the administrator does.
    static QString palavras(const QList<Impedimento>& impedimentos);
};
