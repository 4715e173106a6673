#pragma once

#include "Catalogo.h"

namespace db {
class Connection;
}

// Creates a new database from a catalogue at the current schema version, and
// tells a new database (no station) from one already in use.
class CriadorBanco {
public:
    explicit CriadorBanco(const Catalogo& catalogo = Catalogo::padrao()) : m_catalogo(catalogo) {}

    // Whether no schema of the database behind the open connection holds a
    // station (EsquemasDaEstacao), whatever the login may do or reach there.
    bool bancoNovo(db::Connection& conexao) const;
    // An SQLite database without a station that holds tables: the words
    // that follow its name in a refusal, another program's tables, a few of
    // them named; empty when it holds none.
    static QString deOutroPrograma(db::Connection& conexao);
    // Every table and index of the catalogue, then Parametro.No_VersaoBD set to
    // the current version, the user company 1 and the tables' reference rows,
    // all in one transaction: a failure leaves nothing. On a connection whose
    // transaction is running they join it, and its owner commits or rolls
    // them back with the rest of its work.
    void criar(db::Connection& conexao) const;
    // Creates the database when it is new; true when it did.
    bool criarSeNovo(db::Connection& conexao) const;
    struct IndiceRefeito {
        QString tabela;
        QString indice;
    };
    // Every index of the catalogue that a database in use lacks, created: an
    // index joins the catalogue after databases were made without it. One
    // the server holds INVALID counts as missing: dropped and built again,
    // and returned.
    QList<IndiceRefeito> criarIndicesAusentes(db::Connection& conexao) const;

private:
    const Catalogo& m_catalogo;
};
