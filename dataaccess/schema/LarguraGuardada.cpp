/*
 * Queries the extremes of a column's stored values and compares them with what another type can
 * hold, answering a Portuguese description of the excess or nothing. excedente chooses the
 * measure: characters when the new type has a width, digits and magnitude when it is a number, and
 * no query when the pair of types needs none. The numeric measure gets its threshold from limite,
 * which derives it from the type's text.
 */
#include "LarguraGuardada.h"

#include "Connection.h"
#include "Recordset.h"

#include <QRegularExpression>

namespace {

bool ehTexto(const QString& tipo)
{
    return tipo.startsWith(QLatin1String("varchar")) || tipo.startsWith(QLatin1String("char")) || tipo == QLatin1String("text");
}

db::Recordset medir(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    return rs;
}

// An aggregate over no rows, or over nulls alone, answers null; counting it as 0 makes an empty
// column fit.
long long inteiro(db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? 0 : static_cast<long long>(v.paraDouble());
}

std::optional<QString> textoExcedente(db::Connection& conexao, const QString& tabela, const QString& coluna, int largura)
{
    // The cast lets any source type be measured, and it drops the padding blanks of a char(n)
    // value, so only its real content counts.
    db::Recordset rs = medir(conexao, QStringLiteral("SELECT pg_catalog.max(pg_catalog.char_length(CAST(%1 AS text))) AS "
                                                     "Nr_Largura FROM %2")
                                          .arg(coluna, tabela));
    const long long maior = inteiro(rs, "Nr_Largura");
    if (maior <= largura) return std::nullopt;
    return QStringLiteral("%1 caracteres").arg(maior);
}

// `limite` the least absolute value that does not fit, as a literal.
std::optional<QString> numeroExcedente(db::Connection& conexao, const QString& tabela, const QString& coluna,
                                       const QString& limite, int casas)
{
    const QString valor = QStringLiteral("CAST(%1 AS numeric)").arg(coluna);
    // min_scale ignores trailing zeros, so 1.500 counts one decimal. The digits are those of the
    // truncated absolute value: 123.45 gives 3 and 0.5 gives 1, for its zero.
    db::Recordset rs = medir(conexao, QStringLiteral("SELECT pg_catalog.max(pg_catalog.min_scale(%1)) AS Nr_Casas, "
                                                     "pg_catalog.max(pg_catalog.length(CAST(pg_catalog.trunc(pg_catalog.abs(%1)) "
                                                     "AS text))) AS Nr_Digitos, "
                                                     "COALESCE(pg_catalog.bool_or(pg_catalog.abs(%1) >= %2), false)::int "
                                                     "AS Fl_Fora FROM %3")
                                          .arg(valor, limite, tabela));
    const long long maisCasas = inteiro(rs, "Nr_Casas");
    // Either test can fail alone. Against numeric(5,2), whose limit is 1000, the value 12.345 has
    // too many decimals and 1000 is too large.
    if (maisCasas <= casas && inteiro(rs, "Fl_Fora") == 0) return std::nullopt;
    const long long digitos = inteiro(rs, "Nr_Digitos");
    return QStringLiteral("%1 %2 antes da vírgula e %3 depois")
        .arg(QString::number(digitos), digitos == 1 ? QStringLiteral("dígito") : QStringLiteral("dígitos"),
             QString::number(maisCasas));
}

}  // namespace

std::optional<std::pair<QString, int>> LarguraGuardada::limite(const QString& tipo)
{
    static const QRegularExpression decimal(QStringLiteral("^numeric\\((\\d+)(?:,(\\d+))?\\)$"));
    if (const QRegularExpressionMatch m = decimal.match(tipo); m.hasMatch()) {
        // numeric(10,2) gives "1" and eight zeros, 100000000, with 2 decimals. A type without a
        // scale captures nothing there, which reads as 0.
        const int casas = m.captured(2).toInt();
        return std::pair{QLatin1Char('1') + QString(m.captured(1).toInt() - casas, QLatin1Char('0')), casas};
    }
    if (tipo == QLatin1String("bigint")) return std::pair{QStringLiteral("9223372036854775808"), 0};
    if (tipo == QLatin1String("integer")) return std::pair{QStringLiteral("2147483648"), 0};
    if (tipo == QLatin1String("smallint")) return std::pair{QStringLiteral("32768"), 0};
    return std::nullopt;
}

std::optional<QString> LarguraGuardada::excedente(db::Connection& conexao, const QString& tabela, const QString& coluna,
                                                  const QString& tipoAtual, const QString& tipoNovo)
{
    if (conexao.motor() == db::Motor::SQLite || tipoAtual == tipoNovo) return std::nullopt;
    static const QRegularExpression comLargura(QStringLiteral("^(?:varchar|char)\\((\\d+)\\)$"));
    // This comes before the text check below, so a text going into a narrower text is measured
    // too, as is a number by the text it casts to.
    if (const QRegularExpressionMatch m = comLargura.match(tipoNovo); m.hasMatch())
        return textoExcedente(conexao, tabela, coluna, m.captured(1).toInt());
    // A text becomes a number by the copy's rule, which reads what it can;
    // the upgrade names the numbers it would change before its first step.
    if (ehTexto(tipoAtual)) return std::nullopt;
    const std::optional<std::pair<QString, int>> limite = LarguraGuardada::limite(tipoNovo);
    if (!limite || tipoNovo == QLatin1String("bigint")) return std::nullopt;
    return numeroExcedente(conexao, tabela, coluna, limite->first, limite->second);
}
