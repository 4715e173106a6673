/*
 * Takes a picture of a database when constructed and later compares it with another picture. The
 * constructor reads the schema first, because the table list and column names for the row queries
 * come from it. Tables listed in ColunasDoMomento are read here with their time column masked, and
 * all other tables go to EsquemaNoBanco in one call. Both kinds of result end up in m_linhas, so
 * diferencas needs no connection and works on stored text alone.
 */
#include "RetratoDoBanco.h"

#include "Connection.h"
#include "Recordset.h"

namespace teste {
namespace {

struct ColunaDoMomento {
    const char* tabela;
    const char* coluna;
};
// A table named here has just that one column masked, since doMomento returns the first match.
constexpr ColunaDoMomento ColunasDoMomento[] = {{"Pessoa", "Dt_Inclusao"}};

const ColunaDoMomento* doMomento(const QString& tabela)
{
    for (const ColunaDoMomento& c : ColunasDoMomento)
        if (tabela.compare(QLatin1String(c.tabela), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// A table with a column of the moment: its other values and that column's
// emptiness, row by row in order.
QString linhasSemOMomento(db::Connection& conexao, const FormaDaTabela& tabela, const ColunaDoMomento& momento)
{
    QStringList colunas;
    for (const FormaDaTabela::Coluna& c : tabela.colunas)
        colunas << (c.nome.compare(QLatin1String(momento.coluna), Qt::CaseInsensitive) == 0
                        ? QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END").arg(c.nome)
                        : c.nome);
    // The select list is repeated as the ORDER BY, so the row order depends on the compared values
    // alone and the masked time cannot shuffle it.
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(colunas.join(QStringLiteral(", ")), tabela.nome),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    QStringList linhas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valores;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const Variant v = rs.Fields(i).Value();
            valores << (v.ehNull() ? QStringLiteral("NULL") : v.paraString());
        }
        linhas << valores.join(QLatin1Char('|'));
    }
    return tabela.nome + QStringLiteral(": ") + linhas.join(QStringLiteral("; "));
}

}  // namespace

RetratoDoBanco::RetratoDoBanco(db::Connection& conexao) : m_esquema(EsquemaNoBanco::ler(conexao))
{
    QStringList tabelas;
    for (const FormaDaTabela& t : m_esquema.tabelas()) {
        if (const ColunaDoMomento* momento = doMomento(t.nome))
            m_linhas << linhasSemOMomento(conexao, t, *momento);
        else
            tabelas << t.nome;
    }
    m_linhas << EsquemaNoBanco::retratoDasLinhas(conexao, tabelas);
}

QStringList RetratoDoBanco::diferencas(const RetratoDoBanco& b) const
{
    QStringList d = EsquemaNoBanco::diferencas(m_esquema, b.m_esquema);
    // Entries are looked up by content, not by position, and in both directions, so a changed
    // entry shows up twice, once for each side.
    for (const QString& linha : m_linhas)
        if (!b.m_linhas.contains(linha))
            d << QStringLiteral("linhas em a: ") + linha;
    for (const QString& linha : b.m_linhas)
        if (!m_linhas.contains(linha))
            d << QStringLiteral("linhas em b: ") + linha;
    return d;
}

}  // namespace teste
