#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Tabela;
namespace db {
enum class Motor;
}

// A table as one engine holds it: the columns with the engine's own type
// text ("varchar(40)", "numeric(19,4)", "int"), the primary key, the indexes
// and the foreign keys. Read from a live database or made from a catalogue
// declaration, so the two compare; it also writes its own CREATE TABLE, which
// rebuilds a table in the layout a database already has. Names are matched
// ignoring letter case.
struct FormaDaTabela {
    struct Coluna {
        QString nome;
        QString tipo;  // lower case, as the engine reports it
        bool naoNulo = false;
        QString padrao;  // the default as SQL text both engines read alike; empty for none
        bool gerada = false;  // SQLite's generated column: its value the engine's, never written
    };
    struct Indice {
        QString nome;
        bool unico = false;
        QStringList colunas;
    };
    struct Estrangeira {
        QString nome;  // empty where the engine keeps none
        QStringList colunas;
        QString tabelaPai;
        QStringList colunasPai;
        bool validada = true;  // false for PostgreSQL's NOT VALID: the rows stored before it unchecked
    };

    QString nome;
    QList<Coluna> colunas;
    QStringList chave;
    QList<Indice> indices;
    QList<Estrangeira> estrangeiras;
    QString nomeDaChave;  // the primary key's constraint name; empty where the engine keeps none (SQLite)
    // PostgreSQL's fillfactor of the table; 0 for the engine's own (SQLite
    // keeps none).
    int fatorDePreenchimento = 0;

    // The declaration as the engine would hold it: key columns NOT NULL, the
    // engine's type text. A foreign key without parent columns keeps the list
    // empty until the parent's key is known.
    static FormaDaTabela daDeclaracao(const Tabela& tabela, db::Motor motor);
    // The name a new database gives the table's primary key on the engine.
    static QString nomeDaChaveNova(const QString& tabela, db::Motor motor);

    Coluna* coluna(const QString& nome);
    const Coluna* coluna(const QString& nome) const;
    bool temColuna(const QString& nome) const { return coluna(nome) != nullptr; }
    // Whether an index, the key or a foreign key of the table names the column.
    bool colunaRestrita(const QString& nome) const;

    // CREATE TABLE under `nomeNaCriacao` (the table's own name when empty),
    // its key and foreign keys inside, its fill factor after; `outras` the
    // definitions of further columns, written after the form's own (a
    // generated one among them, which the form leaves to its definition).
    QString criacao(const QString& nomeNaCriacao = {}, const QStringList& outras = {}) const;
    QString criacaoDoIndice(const Indice& indice) const;

    // The WITH clause a CREATE TABLE ends with for the fill factor; empty for 0.
    static QString clausulaDePreenchimento(int fator);

    // The one spelling of a default both sides compare: PostgreSQL's
    // "'-1'::integer" and "'N'::character varying" become "-1" and "'N'".
    static QString padraoNormalizado(const QString& padrao);
    // PostgreSQL's long type names in the short form the DDL writes.
    static QString tipoNormalizado(const QString& tipo);
    // Whether two lists of names are the same, letter case aside.
    static bool mesmosNomes(const QStringList& a, const QStringList& b);
};
