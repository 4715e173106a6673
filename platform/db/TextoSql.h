#pragma once

#include <QString>
#include <QStringList>

namespace db {

// What the database layer reads from SQL text: the statements of a batch,
// the tables a query reads and its "?" markers. Quoted text, dollar-quoted
// bodies and comments are skipped; CR, like any blank, separates words.
class TextoSql {
public:
    // The statements of a text, split on ';', without the empty ones.
    static QStringList instrucoes(const QString& sql);
    // Whether the text is a query that only reads: it opens with SELECT.
    static bool ehLeitura(const QString& sql);
    // Whether a record-set source is a bare table name rather than a query.
    static bool ehNomeDeTabela(const QString& fonte);
    // The table a SELECT reads when it reads exactly one (no join, no
    // sub-query in its FROM, no UNION); empty otherwise.
    static QString tabelaBase(const QString& sql);
    // Every table named after FROM or JOIN, in order of appearance.
    static QStringList tabelas(const QString& sql);
    // The count of positional "?" markers.
    static int marcadores(const QString& sql);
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
    // not look into (a dollar-quoted body, a nested comment, an escape
    // string with escapes) counts as changing it. Such a session may not
    // serve another open.
    static bool mudaASessao(const QString& sql);
    // Whether a text is one query that only reads, so that it may run again:
    // a SELECT alone that stores no rows (no INTO), locks none, calls no
    // function but the aggregates, casts and text, number and date functions
    // the programs' queries use, and leaves nothing on its session.
    static bool soLe(const QString& sql);
};

}  // namespace db
