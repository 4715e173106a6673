/*
 * Turns an INSERT with a column list and VALUES into one lookup per row, followed by an insert, an
 * update or nothing. The statement is split as text, its values kept as the SQL literals they
 * were, and these go back unchanged into the statements built here. What identifies a row comes
 * from the table's key, read from the database once per table and kept for the object's life. A
 * statement that does not split cleanly goes to the connection whole.
 */
#include "GravacaoOndeFalta.h"

#include "Connection.h"
#include "EsquemaNoBanco.h"
#include "Recordset.h"

#include <utility>

namespace {

// The text split at the commas outside quotes and parentheses, each part trimmed.
QStringList partes(QStringView texto)
{
    // A doubled quote inside a literal flips `citado` twice, so the literal stays open: 'a''b, c'
    // is one part. Empty text gives one empty part, not an empty list.
    QStringList lista;
    int profundidade = 0;
    bool citado = false;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\'')
            citado = !citado;
        else if (!citado && c == u'(')
            ++profundidade;
        else if (!citado && c == u')')
            --profundidade;
        else if (!citado && profundidade == 0 && c == u',') {
            lista << texto.mid(inicio, i - inicio).trimmed().toString();
            inicio = i + 1;
        }
    }
    lista << texto.mid(inicio).trimmed().toString();
    return lista;
}

// The index just past the parenthesis that closes the one at `abre`; -1 when none.
qsizetype fecho(QStringView texto, qsizetype abre)
{
    int profundidade = 0;
    bool citado = false;
    for (qsizetype i = abre; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\'')
            citado = !citado;
        else if (!citado && c == u'(')
            ++profundidade;
        else if (!citado && c == u')' && --profundidade == 0)
            return i + 1;
    }
    return -1;
}

// In SQL a comparison "= NULL" is never true, so without IS NULL a row holding one would not be
// found and would be inserted again.
QString igualdade(const QString& coluna, const QString& valor)
{
    return valor.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 ? coluna + QStringLiteral(" IS NULL")
                                                                           : coluna + QStringLiteral(" = ") + valor;
}

}  // namespace

GravacaoOndeFalta::GravacaoOndeFalta(db::Connection& conexao, QStringList ajustadas)
    : m_conexao(conexao)
    , m_ajustadas(std::move(ajustadas))
{
}

void GravacaoOndeFalta::executar(const QString& sql)
{
    Insercao insercao;
    if (!lerInsercao(sql, insercao)) {
        m_conexao.Execute(sql);
        return;
    }
    // Rows go one by one, so a row repeating the key of an earlier one in the same statement finds
    // that one already there.
    for (const QStringList& valores : std::as_const(insercao.linhas))
        gravarLinha(insercao, valores);
}

bool GravacaoOndeFalta::lerInsercao(const QString& sql, Insercao& insercao)
{
    const QString inicio = QStringLiteral("INSERT INTO ");
    if (!sql.startsWith(inicio, Qt::CaseInsensitive))
        return false;
    const qsizetype abre = sql.indexOf(u'(', inicio.size());
    const qsizetype fim = abre < 0 ? -1 : fecho(sql, abre);
    const qsizetype valores = fim < 0 ? -1 : sql.indexOf(QLatin1String("VALUES"), fim, Qt::CaseInsensitive);
    if (valores < 0)
        return false;
    insercao.tabela = sql.mid(inicio.size(), abre - inicio.size()).trimmed();
    // `fim` is just past the closing parenthesis, hence the 2 taken off: in "INSERT INTO T (A, B)
    // VALUES (1, 2)" abre is 14 and fim 20, and the 4 characters from 15 are "A, B".
    insercao.colunas = partes(QStringView(sql).mid(abre + 1, fim - abre - 2));
    for (const QString& linha : partes(QStringView(sql).mid(valores + 6))) {
        if (!linha.startsWith(u'(') || !linha.endsWith(u')'))
            return false;
        insercao.linhas << partes(QStringView(linha).mid(1, linha.size() - 2));
        // gravarLinha reads values by the column's index and relies on the two counts being equal.
        if (insercao.linhas.last().size() != insercao.colunas.size())
            return false;
    }
    return !insercao.linhas.isEmpty();
}

void GravacaoOndeFalta::gravarLinha(const Insercao& insercao, const QStringList& valores)
{
    QStringList daChave = chave(insercao.tabela);
    // A key column the INSERT does not name leaves the key unusable for the lookup; every column
    // is then compared, as for a table without a key, and nothing is left to adjust.
    for (const QString& c : chave(insercao.tabela))
        if (!insercao.colunas.contains(c, Qt::CaseInsensitive))
            daChave.clear();
    QStringList onde, ajuste;
    for (qsizetype i = 0; i < insercao.colunas.size(); ++i) {
        const QString& coluna = insercao.colunas.at(i);
        // With key ID, columns ID and NOME and values 7 and 'x', the filter is ID = 7 and the
        // adjustment NOME = 'x'.
        if (daChave.isEmpty() || daChave.contains(coluna, Qt::CaseInsensitive))
            onde << igualdade(coluna, valores.at(i));
        else
            ajuste << coluna + QStringLiteral(" = ") + valores.at(i);
    }
    const QString filtro = onde.join(QStringLiteral(" AND "));
    db::Recordset rs;
    // Both texts go in one arg call, so a %1 or %2 inside a value is not taken for a placeholder.
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(insercao.tabela, filtro), &m_conexao,
            db::adOpenStatic, db::adLockReadOnly);
    const bool existe = rs.Fields(0).Value().paraLong() > 0;
    rs.Close();
    if (!existe)
        m_conexao.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(insercao.tabela, insercao.colunas.join(QStringLiteral(", ")),
                                   valores.join(QStringLiteral(", "))));
    else if (!ajuste.isEmpty() && m_ajustadas.contains(insercao.tabela, Qt::CaseInsensitive))
        m_conexao.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                              .arg(insercao.tabela, ajuste.join(QStringLiteral(", ")), filtro));
}

const QStringList& GravacaoOndeFalta::chave(const QString& tabela)
{
    const QString nome = tabela.toLower();
    auto it = m_chaves.find(nome);
    if (it == m_chaves.end()) {
        // A table whose form cannot be read is remembered with an empty key too, and is not asked
        // for again.
        const std::optional<FormaDaTabela> forma = EsquemaNoBanco::lerTabela(m_conexao, tabela);
        it = m_chaves.insert(nome, forma ? forma->chave : QStringList());
    }
    return *it;
}
