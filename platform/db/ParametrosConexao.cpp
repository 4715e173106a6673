#include "ParametrosConexao.h"
#include "Connection.h"

namespace db {

namespace {

// Reads a quoted value starting at the quote in texto[i]; i ends after the
// closing quote.
QString lerCitado(const QString& texto, qsizetype& i)
{
    const QChar aspa = texto[i++];
    QString valor;
    while (i < texto.size()) {
        if (texto[i] != aspa) {
            valor += texto[i++];
        } else if (i + 1 < texto.size() && texto[i + 1] == aspa) {
            valor += aspa;
            i += 2;
        } else {
            ++i;
            break;
        }
    }
    return valor;
}

// Reads from i up to the next ';' (or the end); i ends on the ';'.
QString lerValor(const QString& texto, qsizetype& i)
{
    while (i < texto.size() && texto[i].isSpace())
        ++i;
    if (i < texto.size() && (texto[i] == QLatin1Char('"') || texto[i] == QLatin1Char('\''))) {
        const QString valor = lerCitado(texto, i);
        while (i < texto.size() && texto[i] != QLatin1Char(';'))
            ++i;
        return valor;
    }
    const qsizetype inicio = i;
    while (i < texto.size() && texto[i] != QLatin1Char(';'))
        ++i;
    return texto.mid(inicio, i - inicio).trimmed();
}

qsizetype separadorDePorta(const QString& fonte)
{
    const qsizetype virgula = fonte.lastIndexOf(QLatin1Char(','));
    return virgula >= 0 ? virgula : fonte.lastIndexOf(QLatin1Char(':'));
}

}  // namespace

ParametrosConexao ParametrosConexao::ler(const QString& texto)
{
    ParametrosConexao p;
    qsizetype i = 0;
    while (i < texto.size()) {
        const qsizetype igual = texto.indexOf(QLatin1Char('='), i);
        const qsizetype fim = texto.indexOf(QLatin1Char(';'), i);
        if (igual < 0 || (fim >= 0 && fim < igual)) {
            // A piece without '=' carries nothing.
            if (fim < 0)
                break;
            i = fim + 1;
            continue;
        }
        const QString chave = texto.mid(i, igual - i).trimmed().toLower();
        i = igual + 1;
        const QString valor = lerValor(texto, i);
        if (!chave.isEmpty())
            p.m_valores.insert(chave, valor);
        ++i;
    }
    return p;
}

QString ParametrosConexao::valor(const QString& chave) const
{
    return m_valores.value(chave.toLower());
}

std::optional<Motor> ParametrosConexao::motor() const
{
    const QString nome = provider();
    if (nome.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
        return Motor::SQLite;
    if (nome.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0)
        return Motor::PostgreSQL;
    return std::nullopt;
}

QString ParametrosConexao::host() const
{
    const QString fonte = dataSource();
    const qsizetype s = separadorDePorta(fonte);
    return (s >= 0 ? fonte.left(s) : fonte).trimmed();
}

int ParametrosConexao::porta(int padrao) const
{
    const QString fonte = dataSource();
    const qsizetype s = separadorDePorta(fonte);
    if (s < 0)
        return padrao;
    bool ok = false;
    const int p = fonte.mid(s + 1).trimmed().toInt(&ok);
    return ok && p > 0 && p < 65536 ? p : 0;
}

QString ParametrosConexao::citar(const QString& valor)
{
    const bool precisa = valor.contains(QLatin1Char(';')) || valor.contains(QLatin1Char('"'))
                         || valor.contains(QLatin1Char('\'')) || valor != valor.trimmed();
    if (!precisa)
        return valor;
    QString v = valor;
    v.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

}  // namespace db
