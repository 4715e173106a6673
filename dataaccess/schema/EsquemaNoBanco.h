#pragma once

#include "FormaDaTabela.h"

#include <QMap>
#include <optional>

class Catalogo;
namespace db {
class Connection;
enum class Motor;
}

// The schema a database holds, read from the engine's own catalogue
// (SQLite's sqlite_master and table pragmas, PostgreSQL's pg_catalog), or the
// one a catalogue declares for an engine, in the same form so that the two
// compare. Tables are found ignoring letter case.
class EsquemaNoBanco {
public:
    // Every table of the database behind the open connection.
    static EsquemaNoBanco ler(db::Connection& conexao);
    // One table, when the database holds it.
    static std::optional<FormaDaTabela> lerTabela(db::Connection& conexao, const QString& tabela);
    // What a new database made from the catalogue holds on that engine.
    static EsquemaNoBanco doCatalogo(const Catalogo& catalogo, db::Motor motor);

    const FormaDaTabela* tabela(const QString& nome) const;
    QList<FormaDaTabela> tabelas() const { return m_tabelas.values(); }

    // What diferencas compares: the layout alone, or with it the primary
    // key's name, each foreign key's validity (PostgreSQL's NOT VALID) and
    // the table's fill factor.
    enum class Comparacao { Estrutura, Completa };

    // One line per difference between a and b: a table, column, index or
    // foreign key only on one side, a column's type, nullability or default,
    // a key's or index's columns in order, an index's uniqueness, a foreign
    // key's parent, the count of foreign keys on the same columns (a key
    // held twice), and in a whole comparison the primary key's name, a
    // foreign key's validity and the table's fill factor. Column order and the names of foreign keys
    // (a step's own names beside the catalogue's) are not compared; names
    // are written in lower case, as PostgreSQL gives them back.
    static QStringList diferencas(const EsquemaNoBanco& a, const EsquemaNoBanco& b,
                                  Comparacao comparacao = Comparacao::Completa);
    // The same lines for one table's two forms.
    static QStringList diferencas(const FormaDaTabela& a, const FormaDaTabela& b,
                                  Comparacao comparacao = Comparacao::Completa);

    // Per table named, "<table>: <n> linhas, <digest>": the digest covers
    // every value of every row, whatever the order the rows and columns are
    // stored in, so a row changed, added or lost changes the line.
    static QStringList retratoDasLinhas(db::Connection& conexao, const QStringList& tabelas);

private:
    static EsquemaNoBanco lerFiltrado(db::Connection& conexao, const QString& filtro);
    void lerSQLite(db::Connection& conexao, const QString& filtro);
    void lerTabelaSQLite(db::Connection& conexao, FormaDaTabela& tabela, const QString& criacao);
    void lerPostgreSQL(db::Connection& conexao, const QString& filtro);
    FormaDaTabela& incluir(const QString& nome);

    QMap<QString, FormaDaTabela> m_tabelas;  // by lower-case name
};
