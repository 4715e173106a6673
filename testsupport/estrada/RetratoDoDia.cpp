/*
 * Takes a picture of a fixed set of tables as text, so that two runs can be compared row by row. A
 * list names the tables and the columns to leave out, linhasDas reads them over one connection,
 * and diferencas hands two pictures to diferencasDasLinhas. Only pictures taken by the same
 * function compare usefully, as each has its own list.
 */
#include "RetratoDoDia.h"

#include "BOSistema.h"
#include "Connection.h"
#include "DiferencasDasLinhas.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QSet>

namespace teste {

namespace {

struct TabelaDoDia {
    const char* nome;
    // The names are written in lower case, because linhasDa lowers a column's name before looking
    // it up.
    QSet<QString> geradas;  // columns whose values each run generates
};

const QList<TabelaDoDia>& tabelasDoDia()
{
    // The Cardex entry number is left out of both Cardex and ItemNotaEntrada, so a different
    // numbering between runs makes no difference in either table.
    static const QList<TabelaDoDia> lista = {
        {"FecDiario", {}},
        {"EmpresaUsuaria", {}},
        {"LanContaContabil", {QStringLiteral("no_lancamento")}},
        {"LanContaContabilConsolidado", {}},
        {"Cardex", {QStringLiteral("cd_lancamentocardex")}},
        {"Lmc", {}},
        {"EstoqueSisTubulacao", {}},
        {"SisTubulacao", {}},
        {"NotaEntrada", {}},
        {"ItemNotaEntrada", {QStringLiteral("cd_lancamentocardex")}},
        {"Descarga", {}},
        {"ContaAPagar", {}},
        {"ContaAPagarDeNotaEntrada", {}},
    };
    return lista;
}

// A selective billing's books: the receivable, the coupons' marks, the
// invoice and its items, the counters that number them, the customer.
// The run stamps the receivable's posting and the invoice's hour with its
// clock.
const QList<TabelaDoDia>& tabelasDoFaturamento()
{
    static const QList<TabelaDoDia> lista = {
        {"ContaAReceber", {QStringLiteral("dt_lanc")}},
        {"CupomFiscal", {}},
        {"NotaSaida", {QStringLiteral("hr_emissao")}},
        {"ItemNotaSaida", {}},
        {"SequenciadorGeral", {}},
        {"Cliente", {}},
    };
    return lista;
}

QString valor(const Variant& v)
{
    // A null is written out as a word, so that it does not read the same as an empty text.
    return v.ehNull() ? QStringLiteral("NULL") : v.paraString();
}

QStringList linhasDa(db::Connection& conexao, const TabelaDoDia& tabela)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabela.nome)), &conexao, db::adOpenStatic,
            db::adLockReadOnly);
    QStringList linhas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QString nome = rs.Fields(i).Name();
            // A row becomes text such as "a=1; b=NULL", in the order the query returns its
            // columns. A column added to the table enters the comparison by itself unless it is
            // listed as generated.
            if (!tabela.geradas.contains(nome.toLower()))
                campos << nome + QLatin1Char('=') + valor(rs.Fields(i).Value());
        }
        linhas << campos.join(QStringLiteral("; "));
    }
    rs.Close();
    // The query asks for no order, so the lines are sorted to make the picture independent of how
    // the engine returns them.
    linhas.sort();
    return linhas;
}

QMap<QString, QStringList> linhasDas(BOSistema& sistema, const QList<TabelaDoDia>& tabelas)
{
    const QString rotulo = QStringLiteral("RetratoDoDia");
    sistema.AbrirConexao(rotulo);
    QMap<QString, QStringList> linhas;
    // A table without rows still gets its entry, with an empty list.
    for (const TabelaDoDia& tabela : tabelas)
        linhas.insert(QLatin1String(tabela.nome), linhasDa(sistema.ObVO().ConnectionDb(), tabela));
    sistema.FecharConexao(rotulo);
    return linhas;
}

}  // namespace

RetratoDoDia RetratoDoDia::tirar(BOSistema& sistema)
{
    return RetratoDoDia(linhasDas(sistema, tabelasDoDia()));
}

RetratoDoDia RetratoDoDia::tirarDoFaturamento(BOSistema& sistema)
{
    return RetratoDoDia(linhasDas(sistema, tabelasDoFaturamento()));
}

QStringList RetratoDoDia::diferencas(const RetratoDoDia& referencia) const
{
    // Differences marked "só neste" belong to this picture, those marked "só na referência" to the
    // argument.
    return diferencasDasLinhas(m_linhas, referencia.m_linhas);
}

}  // namespace teste
