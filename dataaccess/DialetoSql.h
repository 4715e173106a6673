#pragma once

#include <QString>
#include <cstdint>

class Currency;
class QDateTime;
namespace db {
enum class Motor;
}

// What differs between the two engines in the SQL the data-access classes
// write; everything else stays in the subset both read alike. The database
// kind of the system record picks the dialect: Cd_BD 11 is the SQLite file,
// 21 the PostgreSQL server.
//
// Literals without text are the same on both engines, so they are static:
// dates as 'YYYY-MM-DD HH:MM:SS' (the one form SQLite compares correctly as
// text), booleans as 1 and 0, numbers with a decimal point and no grouping.
// Text is the engine's (see text). A value reaches a statement only through
// one of them (or as a bound parameter), so no value can change the shape of
// a statement.
//
// The expression helpers take SQL expressions (column names, literals made
// here) and return an expression; column types in DDL come from the
// catalogue's TipoColuna::ddl.
class DialetoSql {
public:
    // The dialect of a database kind; nullptr for a kind without one.
    static const DialetoSql* doBanco(int32_t cdBD);
    static const DialetoSql& de(db::Motor motor);

    db::Motor motor() const { return m_motor; }

    // 'YYYY-MM-DD HH:MM:SS'
    static QString dateTime(const QDateTime& valor);
    // The day at midnight: 'YYYY-MM-DD 00:00:00'
    static QString date(const QDateTime& valor);
    // The day's last second: 'YYYY-MM-DD 23:59:59'
    static QString endOfDay(const QDateTime& valor);
    static QString boolean(bool valor);  // 1 or 0
    // Every decimal kept ("12.5", "-0.0001"); raises 6 for a double that is
    // not a finite number.
    static QString money(const Currency& valor);
    static QString number(double valor);
    // The text as a literal that reads as the text whatever the session's
    // settings: on PostgreSQL the escape form E'...' with every \ and every
    // ' doubled, which reads alike under any standard_conforming_strings and
    // any backslash_quote (a pooler may leave the database's own); on SQLite
    // '...' with every ' doubled.
    QString text(const QString& valor) const;

    // The station's clock now, to the second.
    QString now() const;
    // A built-in function or aggregate of the engine, named past any
    // function of that name a schema of the login's path holds:
    // "pg_catalog.max" on PostgreSQL, "max" on SQLite.
    QString builtin(const char* funcao) const;
    // Whole days from a's day to b's day (time of day ignored; negative when b is earlier).
    QString daysBetween(const QString& a, const QString& b) const;
    // The date of x at 00:00:00.
    QString dayOf(const QString& x) const;
    // The time of day of x; compares with 'HH:MM:SS' literals and reads as
    // that text through toText.
    QString timeOfDay(const QString& x) const;
    // x rounded to the given decimals, halves away from zero, whatever x's type.
    QString round(const QString& x, int casas) const;
    // x, a product of a stored quantity and a price (up to twelve
    // decimals) or a sum of such, of any size money holds, rounded once to
    // `casas` places (0 to 4), a tie going to the even neighbour, as the
    // printer rounds: the same on both engines, whatever side of the tie a
    // double product of x lands on.
    QString roundToEven(const QString& x, int casas) const;
    // Integers as their digits, dates as 'YYYY-MM-DD HH:MM:SS', times of
    // day as 'HH:MM:SS' (the engines write fractions differently).
    QString toText(const QString& x) const;
    // A text code as an integer; a blank text is 0, Null stays Null.
    QString toInt(const QString& textoX) const;
    // x LIKE padrao ignoring letter case, accented letters included. The
    // pattern is a value (quoted here), with % and _ as wildcards and a
    // backslash escaping one (see escapeLike); the escape character is
    // written through text too.
    QString likeCI(const QString& x, const QString& padrao) const;
    // The pattern text with %, _ and \ escaped, to be matched as written.
    static QString escapeLike(const QString& texto);
    // The clause that ends a query (or sub-query) after n rows.
    static QString limit(int linhas);
    // What ends a query whose rows the transaction means to change, so that
    // another station's transaction waits for them: " FOR UPDATE" where the
    // engine locks rows; nothing on SQLite, whose writing transactions
    // already take turns.
    QString forUpdate() const;
    // The same lock for a row whose key stays: rows of other tables that
    // only point at it are still written meanwhile.
    QString forNoKeyUpdate() const;
    // The books whose running balances a recompute rewrites: the cash book
    // and the bank accounts of a company, the current account of a person.
    enum class Livro { CaixaGeral = 1, ContasBancarias = 2, ContaPessoa = 3 };
    // The statement that holds one book (of the company or the person
    // `dono`) for the rest of the running transaction, so that two stations
    // writing the same book take turns: an advisory lock on PostgreSQL; empty
    // on SQLite, whose writing transaction already holds the one write lock.
    // A transaction taking two books takes them in the order of Livro.
    QString travarLivro(Livro livro, int32_t dono) const;
    // The statement that holds one CPF or CNPJ, by its digits, for the rest
    // of the running transaction, so that two stations storing a person of
    // that document take turns and the second sees the first's: an advisory
    // lock of one key on PostgreSQL (the books hold two-key ones); empty on
    // SQLite, and for a text without digits.
    QString travarDocumento(const QString& digitos) const;
    // A quoted date literal or a value inside VALUES as a date and time:
    // PostgreSQL reads such values as text; SQLite's date text stays as it is.
    QString comoDataHora(const QString& x) const;
    // A connection-scoped work table: the name to use in statements, and the
    // statement opening its creation ("CREATE TEMP TABLE <name>").
    static QString temp(const QString& nome);
    static QString createTemp(const QString& nome);
    // Drops the connection's work table when it exists, so that a routine
    // run again on the same connection starts afresh.
    static QString dropTemp(const QString& nome);

private:
    explicit DialetoSql(db::Motor motor) : m_motor(motor) {}
    bool postgres() const;

    db::Motor m_motor;
};
