#include "DialetoSql.h"

#include "Connection.h"
#include "Currency.h"
#include "Data.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "ValorSql.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <cmath>

const DialetoSql* DialetoSql::doBanco(int32_t cdBD)
{
    switch (cdBD) {
    case BancoDadosAcess1997: return &de(db::Motor::SQLite);
    case BancoDadosSqlServer2000: return &de(db::Motor::PostgreSQL);
    default: return nullptr;
    }
}

const DialetoSql& DialetoSql::de(db::Motor motor)
{
    static const DialetoSql sqlite(db::Motor::SQLite);
    static const DialetoSql postgresql(db::Motor::PostgreSQL);
    return motor == db::Motor::SQLite ? sqlite : postgresql;
}

bool DialetoSql::postgres() const
{
    return m_motor == db::Motor::PostgreSQL;
}

QString DialetoSql::dateTime(const QDateTime& valor)
{
    return QLatin1Char('\'') + db::ValorSql::textoData(valor) + QLatin1Char('\'');
}

QString DialetoSql::date(const QDateTime& valor)
{
    return dateTime(Data::civil(valor.date(), QTime(0, 0)));
}

QString DialetoSql::endOfDay(const QDateTime& valor)
{
    return dateTime(Data::civil(valor.date(), QTime(23, 59, 59)));
}

QString DialetoSql::boolean(bool valor)
{
    return valor ? QStringLiteral("1") : QStringLiteral("0");
}

QString DialetoSql::money(const Currency& valor)
{
    return valor.paraTextoSql();
}

QString DialetoSql::number(double valor)
{
    if (!std::isfinite(valor))
        throw Erro::doRuntime(ErroNumero::Overflow);
    // Fixed notation: an exponent would read differently as money.
    return QString::number(valor, 'f', QLocale::FloatingPointShortest);
}

QString DialetoSql::text(const QString& valor) const
{
    QString t = valor;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    if (!postgres())
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    // A quote is doubled rather than escaped: backslash_quote may refuse \'.
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1String("E'") + t + QLatin1Char('\'');
}

QString DialetoSql::now() const
{
    return postgres() ? QStringLiteral("LOCALTIMESTAMP(0)") : QStringLiteral("datetime('now', 'localtime')");
}

QString DialetoSql::builtin(const char* funcao) const
{
    return postgres() ? QStringLiteral("pg_catalog.") + QLatin1String(funcao) : QString::fromLatin1(funcao);
}

QString DialetoSql::travarLivro(Livro livro, int32_t dono) const
{
    if (!postgres())
        return {};
    return QStringLiteral("SELECT pg_catalog.pg_advisory_xact_lock(%1, %2)").arg(static_cast<int>(livro)).arg(dono);
}

QString DialetoSql::travarDocumento(const QString& digitos) const
{
    bool numero = false;
    const qint64 chave = digitos.toLongLong(&numero);
    if (!postgres() || !numero)
        return {};
    return QStringLiteral("SELECT pg_catalog.pg_advisory_xact_lock(%1)").arg(chave);
}

QString DialetoSql::comoDataHora(const QString& x) const
{
    return postgres() ? QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(x) : x;
}

QString DialetoSql::daysBetween(const QString& a, const QString& b) const
{
    if (postgres())
        return QStringLiteral("(CAST(%2 AS DATE) - CAST(%1 AS DATE))").arg(a, b);
    return QStringLiteral("CAST(julianday(date(%2)) - julianday(date(%1)) AS INTEGER)").arg(a, b);
}

QString DialetoSql::dayOf(const QString& x) const
{
    if (postgres())
        return QStringLiteral("date_trunc('day', CAST(%1 AS TIMESTAMP))").arg(x);
    return QStringLiteral("datetime(date(%1))").arg(x);
}

QString DialetoSql::timeOfDay(const QString& x) const
{
    if (postgres())
        return QStringLiteral("CAST(CAST(%1 AS TIMESTAMP) AS TIME)").arg(x);
    return QStringLiteral("time(%1)").arg(x);
}

QString DialetoSql::round(const QString& x, int casas) const
{
    // PostgreSQL rounds doubles half to even and has no round(double, n).
    if (postgres())
        return QStringLiteral("ROUND(CAST(%1 AS NUMERIC), %2)").arg(x, QString::number(casas));
    return QStringLiteral("ROUND(%1, %2)").arg(x, QString::number(casas));
}

QString DialetoSql::roundToEven(const QString& x, int casas) const
{
    const QString escala = QString::number(static_cast<qint64>(std::pow(10, casas)));
    if (postgres()) {
        // A double becomes the numeric of its 15 significant digits, the
        // decimal it stands for; a numeric stays exact, whatever its size.
        const QString n = QStringLiteral("CAST(%1 AS NUMERIC)").arg(x);
        const QString e = QStringLiteral("(%1 * %2)").arg(n, escala);
        return QStringLiteral("(CASE WHEN ABS(%1 - TRUNC(%1)) = 0.5 AND MOD(TRUNC(%1), 2) = 0 THEN TRUNC(%2, %3) "
                              "ELSE ROUND(%2, %3) END)")
            .arg(e, n, QString::number(casas));
    }
    // The magnitude's last places kept, its fraction past them read as a
    // tie within what a double product carries beyond its 15 significant
    // digits (below one unit of the 15th, above a product's own error).
    const QString y = QStringLiteral("(ABS(%1) * %2.0)").arg(x, escala);
    const QString inteiro = QStringLiteral("CAST(%1 AS INTEGER)").arg(y);
    const QString fracao = QStringLiteral("(%1 - %2)").arg(y, inteiro);
    const QString proximo = QStringLiteral("CASE WHEN ABS(%1 - 0.5) <= %2 * 9e-16 THEN %3 % 2 WHEN %1 > 0.5 THEN 1 "
                                           "ELSE 0 END")
                                .arg(fracao, y, inteiro);
    return QStringLiteral("(CASE WHEN %1 < 0 THEN -1 ELSE 1 END * (%2 + %3) * 1.0 / %4)")
        .arg(x, inteiro, proximo, escala);
}

QString DialetoSql::toText(const QString& x) const
{
    return QStringLiteral("CAST(%1 AS VARCHAR)").arg(x);
}

QString DialetoSql::toInt(const QString& textoX) const
{
    // SQLite reads a blank text as 0; PostgreSQL refuses it, so there a
    // blank is made '0' first and both engines read a blank code alike.
    if (postgres())
        return QStringLiteral("CAST(CASE WHEN TRIM(%1) = '' THEN '0' ELSE %1 END AS INTEGER)").arg(textoX);
    return QStringLiteral("CAST(%1 AS INTEGER)").arg(textoX);
}

// Both engines fold only some letters by themselves (SQLite only ASCII,
// PostgreSQL by the database's character type), so every accented letter
// of the pattern is folded explicitly on the column's side and the pattern
// is written in capitals.
QString DialetoSql::likeCI(const QString& x, const QString& padrao) const
{
    QString coluna = x;
    QString maiusculo;
    maiusculo.reserve(padrao.size());
    QSet<QChar> dobrados;
    for (const QChar c : padrao) {
        const QChar m = c.toUpper();
        maiusculo += m;
        const QChar minusculo = c.toLower();
        if (c.unicode() < 128 || m == minusculo || dobrados.contains(m))
            continue;
        dobrados.insert(m);
        coluna = QStringLiteral("REPLACE(%1, %2, %3)").arg(coluna, text(minusculo), text(m));
    }
    return QStringLiteral("%1 %2 %3 ESCAPE %4")
        .arg(coluna, postgres() ? QStringLiteral("ILIKE") : QStringLiteral("LIKE"), text(maiusculo),
             text(QStringLiteral("\\")));
}

QString DialetoSql::escapeLike(const QString& texto)
{
    QString t;
    t.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'%' || c == u'_' || c == u'\\')
            t += QLatin1Char('\\');
        t += c;
    }
    return t;
}

QString DialetoSql::forUpdate() const
{
    return postgres() ? QStringLiteral(" FOR UPDATE") : QString();
}

QString DialetoSql::forNoKeyUpdate() const
{
    return postgres() ? QStringLiteral(" FOR NO KEY UPDATE") : QString();
}

QString DialetoSql::limit(int linhas)
{
    return QStringLiteral("LIMIT %1").arg(linhas);
}

QString DialetoSql::temp(const QString& nome)
{
    return QStringLiteral("TempConexao") + nome;
}

QString DialetoSql::createTemp(const QString& nome)
{
    return QStringLiteral("CREATE TEMP TABLE ") + temp(nome);
}

QString DialetoSql::dropTemp(const QString& nome)
{
    return QStringLiteral("DROP TABLE IF EXISTS ") + temp(nome);
}
