#pragma once

#include <QString>
#include <QStringList>

namespace db {

enum class Motor;

// What the database layer reads from SQL text: the statements of a batch,
// the tables a query reads and its "?" markers, each read as the engine
// reads it. Quoted text and names, comments and, on PostgreSQL,
// dollar-quoted bodies are skipped; CR, like any blank, separates words.
// PostgreSQL nests comments and reads E'...' escapes and U&"..." names;
// SQLite quotes names in [...] and `...` as well, and a trigger's body is
// one statement with its CREATE TRIGGER.
class TextoSql {
public:
    // The statements of a text, split on ';', without the empty ones nor
    // those of comments only.
    static QStringList instrucoes(const QString& sql, Motor motor);
    // A statement of a text that the connection serves itself: one that
    // controls the transaction (BEGIN, START TRANSACTION, COMMIT, END, ABORT,
    // ROLLBACK but ROLLBACK TO, PREPARE TRANSACTION), a SAVEPOINT (which
    // outside a transaction opens one on SQLite), a SAVEPOINT, RELEASE or
    // ROLLBACK TO that names a savepoint of the layer's own (vexo_texto,
    // vexo_instrucao), or on PostgreSQL a COPY
    // from or to the program (FROM STDIN, TO STDOUT), which the driver
    // cannot serve. The first such statement of the text, none when it has
    // none.
    struct Controle {
        enum class Tipo { Nenhum, Transacao, Ponto, PontoDaCamada, Copia } tipo = Tipo::Nenhum;
        QString instrucao;
    };
    static Controle controle(const QString& sql, Motor motor);
    // The first statement of the text holding a backslash in a plain quoted
    // value ('...', not E'...'), read as PostgreSQL reads it with
    // standard_conforming_strings on; empty when none. With that setting off
    // the server takes such a backslash for an escape, and so may read the
    // rest of the text otherwise than this reader does.
    static QString barraEmTextoSimples(const QString& sql);
    // Whether the text is a query that only reads: it opens with SELECT.
    static bool ehLeitura(const QString& sql);
    // Whether the server can prepare the statement: a query or a change of
    // rows (SELECT, VALUES, TABLE, WITH, INSERT, UPDATE, DELETE, MERGE);
    // it runs any other (CREATE, SET, SAVEPOINT, DO...) only as text.
    static bool preparavel(const QString& sql);
    // Whether a record-set source is a bare table name rather than a query.
    static bool ehNomeDeTabela(const QString& fonte, Motor motor);
    // The table a SELECT reads when it reads exactly one (no join, no
    // sub-query in its FROM, no UNION); empty otherwise.
    static QString tabelaBase(const QString& sql, Motor motor);
    // Every table named after FROM or JOIN, in order of appearance.
    static QStringList tabelas(const QString& sql, Motor motor);
    // The count of positional "?" markers.
    static int marcadores(const QString& sql, Motor motor);
    // The statement's opening words for an error description: blanks
    // collapsed, cut before the first quoted value (values stay out of logs)
    // and after 80 characters.
    static QString resumo(const QString& sql);
    // Whether any statement of a text leaves on its server session something
    // that outlives it: a temporary table or view, a session-level advisory
    // lock, a setting, a listener, a cursor or statement of its own, the
    // layer's kept statements dropped, an anonymous block (whatever it does),
    // the sequence value lastval() gives. Names count by their last part,
    // Unicode-escaped ones by what they spell, and a text this reader does
    // not look into (a dollar-quoted body) counts as changing it; an escape
    // string E'...' is a value like any other, ended where the server ends
    // it (\' does not end it). Such a session may not serve another open.
    // Read as PostgreSQL reads it.
    static bool mudaASessao(const QString& sql);
    // Whether a statement of the text lets go of statements prepared on the
    // server session (DEALLOCATE, DISCARD ALL), as PostgreSQL reads it.
    static bool soltaPreparadas(const QString& sql);
    // Whether a text is one query that only reads, so that it may run again
    // on a server: a SELECT alone that stores no rows (no INTO), locks none,
    // calls no function but the aggregates, casts and text, number and date
    // functions the programs' queries use, and leaves nothing on its
    // session. Read as PostgreSQL reads it.
    static bool soLe(const QString& sql);
};

}  // namespace db
