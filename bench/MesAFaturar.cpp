/*
 * Fills a database with days of station sales whose coupons wait to be billed, rewinds it after a
 * billing run and tells whether two runs billed the same. escrever comes first and leaves the
 * coupons pending; a billing run then works on the same connection. faturado and notas turn its
 * result into text that concordam compares, while divergenciasDasNotas checks the invoices against
 * the coupons. These must read before desfazerFaturamento, which deletes the receivables and
 * invoices. All the state they share is in the database, under one fixed company.
 */
#include "MesAFaturar.h"

#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "LinhasDoBanco.h"
#include "PostoComCaixa.h"
#include "Recordset.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <cstdio>

namespace {

constexpr int32_t empresa = 1;
// Counted from the day of issue: a coupon of 5 March falls due on 25 March.
constexpr int diasAteVencer = 20;

// The coupons of the day (only those on a receivable, or all) pending again
// with their own closing and due dates.
void pendentesDoDia(db::Connection& conexao, const QDate& dia, bool todos)
{
    // Closing and due dates are constants of the statement, so it runs once per day of issue. The
    // filter on Cd_ContaAReceber sees the values from before the update, so clearing that column
    // in the same statement does not disturb it. The optional condition begins with a space
    // because %4 touches the 19.
    conexao.Execute(QStringLiteral("UPDATE CupomFiscal SET FL_Fechada = 'N', Cd_ContaAReceber = Null, "
                                   "Dt_EfeFechamento = Null, Cd_FuncionarioEfeFechamento = Null, Dt_Fechamento = %1, "
                                   "Dt_Vencimento = %2 WHERE Cd_PessoaUsuaria = %3 AND Dt_Emissao = %1 AND "
                                   "Tp_Venda BETWEEN 10 AND 19%4")
                        .arg(DialetoSql::date(Data::civil(dia)), DialetoSql::date(Data::civil(dia.addDays(diasAteVencer))))
                        .arg(empresa)
                        .arg(todos ? QString() : QStringLiteral(" AND Cd_ContaAReceber IS NOT NULL")));
}

// The days the month's coupons were issued on.
QList<QDate> diasDosCupons(db::Connection& conexao)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT DISTINCT Dt_Emissao FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 ORDER BY 1")
                .arg(empresa),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    // The days are read into a list before anything is updated, so no recordset stays open on
    // CupomFiscal while the callers rewrite it.
    QList<QDate> dias;
    for (; !rs.Eof(); rs.MoveNext())
        dias << rs.Fields(0).Value().paraData().date();
    return dias;
}

// No receivable, no invoice, and their numbers from the start.
void semContas(db::Connection& conexao)
{
    // Items, then invoices, then receivables: each table goes before the one its rows point to.
    // The deletes have no company condition and empty the tables. Coupons still carry the deleted
    // numbers until pendentesDoDia clears them, so the callers run both in one transaction.
    for (const char* tabela : {"ItemNotaSaida", "NotaSaida", "ContaAReceber"})
        conexao.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
    // faturado prints the range of receivable numbers and notas the counters themselves. Numbers
    // that went on from an earlier run would make two equal billings look different.
    conexao.Execute(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo IN ('Cd_ContaAReceber', "
                                   "'No_Nota', 'Cd_SequencialNota')"));
}

}  // namespace

void MesAFaturar::escrever(db::Connection& conexao, int dias)
{
    TamanhoDoPosto posto;
    posto.notasFiscais = true;
    TamanhoDoCaixa caixa;
    caixa.faturamento.contasPorDia = 10;
    caixa.faturamento.clientes = 300;
    // The two classes each declare this customer; the build stops if the values ever part.
    static_assert(clienteDaFrota == PostoComCaixa::clienteDaFrota);
    PostoComCaixa estacao(conexao, empresa, posto, caixa);
    estacao.cadastrar();
    // The start is dias - 1 days back, so that the last day is today: 30 days begin 29 days ago.
    estacao.escreverDias(QDate::currentDate().addDays(1 - dias), dias);
    conexao.BeginTrans();
    // The station billed its days: its receivables and their invoices go.
    semContas(conexao);
    // All the day's coupons, not only the billed ones: those the station left without a receivable
    // need the same closing and due dates. Later rewinds can pass false, as a pending coupon
    // already has them.
    for (const QDate& dia : diasDosCupons(conexao))
        pendentesDoDia(conexao, dia, true);
    prepararNoPosto(conexao);
    conexao.CommitTrans();
}

// Opens no transaction of its own; escrever calls it inside one. It inserts the product nature
// under the fixed code 1, so a second call on the same database would insert that code again.
void MesAFaturar::prepararNoPosto(db::Connection& conexao)
{
    // As the customer screen saves them: the portfolio, the payment and the
    // invoice mode set.
    conexao.Execute(QStringLiteral("UPDATE Cliente SET Cd_CarCob = 1, No_TipoPagamento = 2, No_TipoEnvioNF = %1, "
                                   "No_RestricaoDeVenda = 0 WHERE Cd_PessoaUsuaria = %2")
                        .arg(Tp_ImpNfEnumNaFatura)
                        .arg(empresa));
    // The products are of a nature, as the product screen saves them, with
    // the codes of an invoice of coupons.
    conexao.Execute(QStringLiteral("INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPNotaCupomEstadual, "
                                   "Cd_CompCFOPNotaCupomEstadual, Cd_CFOPNotaCupomInterestadual, "
                                   "Cd_CompCFOPNotaCupomInterestadual) VALUES (1, 'REVENDA', '5929', 'A', '6929', 'B')"));
    // Comes after the insert, so the nature the products point to already exists.
    conexao.Execute(QStringLiteral("UPDATE Produto SET Cd_Natureza = 1 WHERE Cd_PessoaUsuaria = %1").arg(empresa));
    // The company issues the billing's invoices, of its sale type.
    conexao.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_ImpNfFechamento = %1, Cd_TipoNfFaturamento = %2 "
                                   "WHERE Cd_PessoaUsuaria = %3")
                        .arg(DialetoSql::boolean(true))
                        .arg(PostoDeBancada::tipoDeVenda)
                        .arg(empresa));
}

// Takes the database back to where escrever left it, for the next run. The customer, product and
// company settings of prepararNoPosto are not touched and need no second call.
void MesAFaturar::desfazerFaturamento(db::Connection& conexao)
{
    conexao.BeginTrans();
    semContas(conexao);
    for (const QDate& dia : diasDosCupons(conexao))
        pendentesDoDia(conexao, dia, false);
    // The commit must come before the VACUUM below, which PostgreSQL refuses to run inside a
    // transaction.
    conexao.CommitTrans();
    // The server keeps the rows a run rewrote until they are reclaimed: a
    // path run after another would meet tables grown by the other's runs.
    if (conexao.motor() == db::Motor::PostgreSQL)
        conexao.Execute(QStringLiteral("VACUUM ANALYZE CupomFiscal, ContaAReceber"));
}

// Keyed by what was billed, not by the receivables' numbers: a run may bill
// the same lines in another order.
QString MesAFaturar::faturado(db::Connection& conexao)
{
    // The rows below leave the receivables' numbers out, so the numbering is checked here by count
    // and range: 300 receivables numbered from 1 without a gap give 300, 1 and 300.
    const QString faixa = QStringLiteral("SELECT COUNT(*), MIN(Cd_ContaAReceber), MAX(Cd_ContaAReceber) FROM ContaAReceber");
    const QString contas = QStringLiteral("SELECT Cd_Pessoa, Cd_CarCob, Vl_Debito, Vl_Saldo, No_SituacaoPagamento, "
                                          "Dt_Emissao, Dt_Vencimento, Dt_VencPro, Dt_IncInsoluvel, Cd_Funcionario "
                                          "FROM ContaAReceber ORDER BY Cd_Pessoa, Dt_Vencimento, Vl_Debito");
    // A coupon shows its receivable by customer and due date instead of by number. The LEFT JOIN
    // keeps coupons that were not billed, with nulls in those two columns, so a coupon that only
    // one run billed shows up as a difference.
    const QString marcas = QStringLiteral("SELECT C.No_Impressora, C.No_CupomFiscal, C.Dt_Emissao, C.FL_Fechada, "
                                          "C.Dt_Fechamento, C.Dt_Vencimento, C.Dt_EfeFechamento, "
                                          "C.Cd_FuncionarioEfeFechamento, R.Cd_Pessoa, R.Dt_Vencimento "
                                          "FROM CupomFiscal C LEFT JOIN ContaAReceber R ON R.Cd_PessoaUsuaria = "
                                          "C.Cd_PessoaUsuaria AND R.Cd_ContaAReceber = C.Cd_ContaAReceber "
                                          "WHERE C.Cd_PessoaUsuaria = %1 AND C.Tp_Venda BETWEEN 10 AND 19 "
                                          "ORDER BY C.No_Impressora, C.No_CupomFiscal, C.Dt_Emissao")
                               .arg(empresa);
    return linhasDoBanco(conexao, faixa) + QLatin1Char('\n') + linhasDoBanco(conexao, contas) + QLatin1Char('\n')
           + linhasDoBanco(conexao, marcas);
}

namespace {

// The table's columns but those given, as a select list prefixed by `alias`.
QString colunasSem(db::Connection& conexao, const char* tabela, const char* alias, const QStringList& fora)
{
    db::Recordset rs;
    // The condition is never true: the query brings no rows, only the names of the columns.
    rs.Open(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QLatin1String(tabela)), &conexao, db::adOpenStatic,
            db::adLockReadOnly);
    QStringList colunas;
    // Case is ignored because PostgreSQL gives unquoted names back in lower case: No_Nota arrives
    // as no_nota and would otherwise slip past the list.
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (!fora.contains(rs.Fields(i).Name(), Qt::CaseInsensitive))
            colunas << QLatin1String(alias) + QLatin1Char('.') + rs.Fields(i).Name();
    return colunas.join(QStringLiteral(", "));
}

}  // namespace

QString MesAFaturar::notas(db::Connection& conexao)
{
    // Counts every invoice, even one without a receivable, which the inner join of the header and
    // item queries drops.
    const QString faixa = QStringLiteral("SELECT COUNT(*), MIN(No_Nota), MAX(No_Nota), MIN(Cd_SequencialNota), "
                                         "MAX(Cd_SequencialNota) FROM NotaSaida");
    const QString contadores = QStringLiteral("SELECT Nm_Atributo, No_Sequencial FROM SequenciadorGeral ORDER BY 1");
    // Shared by the two queries below, which must both call NotaSaida N. It brings in the customer
    // and due date that order the rows, as the invoice number may differ between runs.
    const QString daConta = QStringLiteral(" INNER JOIN ContaAReceber R ON R.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria "
                                           "AND R.Cd_ContaAReceber = N.Cd_ContaAReceber");
    // Left out are the numbers that depend on the order of billing and the time of issue, which
    // changes from run to run. The other columns come from the table itself, so a column added to
    // it is compared too.
    const QString cabecalhos =
        QStringLiteral("SELECT R.Cd_Pessoa, R.Dt_Vencimento, %1 FROM NotaSaida N%2 ORDER BY R.Cd_Pessoa, R.Dt_Vencimento")
            .arg(colunasSem(conexao, "NotaSaida", "N",
                            {QStringLiteral("No_Nota"), QStringLiteral("Cd_SequencialNota"),
                             QStringLiteral("Cd_ContaAReceber"), QStringLiteral("Hr_Emissao")}),
                 daConta);
    const QString itens = QStringLiteral("SELECT R.Cd_Pessoa, R.Dt_Vencimento, %1 FROM ItemNotaSaida I INNER JOIN "
                                         "NotaSaida N ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.Cd_TipoNF = "
                                         "I.Cd_TipoNF AND N.No_Nota = I.No_Nota%2 "
                                         "ORDER BY R.Cd_Pessoa, R.Dt_Vencimento, I.No_Item")
                              .arg(colunasSem(conexao, "ItemNotaSaida", "I", {QStringLiteral("No_Nota")}), daConta);
    QStringList partes;
    for (const QString& sql : {faixa, contadores, cabecalhos, itens})
        partes << linhasDoBanco(conexao, sql);
    return partes.join(QLatin1Char('\n'));
}

namespace {

// Values in cents by receivable, product and price (in ten-thousandths).
using Linhas = std::map<std::tuple<int32_t, int32_t, qint64>, qint64>;

// Halves to the even cent, as the till values an item.
qint64 emCentavos(double valor) { return static_cast<qint64>(std::nearbyint(valor * 100)); }

// Each row's (receivable, product, price, quantity) summed as value into its line.
Linhas somar(db::Connection& conexao, const QString& sql)
{
    Linhas linhas;
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Columns are read by position: receivable, product, price, quantity. Both queries given
        // to somar must keep that order.
        const double preco = rs.Fields(2).Value().paraDouble();
        // The price is a whole number in the key, so 2.499 becomes 24990 and equal prices meet in
        // one line. Each row is rounded before it is added: two rows of 3.5 at 2.499 give 875 +
        // 875 = 1750 cents, while a single row of 7 gives 1749.
        linhas[{rs.Fields(0).Value().paraLong(), rs.Fields(1).Value().paraLong(), std::llround(preco * 10000)}] +=
            emCentavos(preco * rs.Fields(3).Value().paraDouble());
    }
    return linhas;
}

void compararLinhas(const Linhas& cupons, const Linhas& notas, QStringList& divergencias)
{
    const auto descrever = [](const Linhas::key_type& k) {
        return QStringLiteral("receivable %1 product %2 price %3")
            .arg(std::get<0>(k))
            .arg(std::get<1>(k))
            .arg(double(std::get<2>(k)) / 10000);
    };
    // This pass finds lines missing from the invoices or of another value, to the cent; the one
    // after it finds lines that only the invoices have. Either pass alone would miss the other's
    // cases.
    for (const auto& [chave, vendido] : cupons) {
        const auto nota = notas.find(chave);
        if (nota == notas.end())
            divergencias << descrever(chave) + QStringLiteral(": sold %1, not on the invoice").arg(vendido);
        else if (nota->second != vendido)
            divergencias << descrever(chave)
                                + QStringLiteral(": sold %1, invoiced %2 (cents)").arg(vendido).arg(nota->second);
    }
    for (const auto& [chave, faturado] : notas)
        if (!cupons.count(chave))
            divergencias << descrever(chave) + QStringLiteral(": invoiced %1, sold nothing").arg(faturado);
}

// The query itself selects only what is wrong and carries its wording as constant columns. No rows
// add nothing; a row reads like "receivable 12 has invoices: 0".
void acrescentarLinhas(db::Connection& conexao, const QString& sql, QStringList& divergencias)
{
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valores;
        for (int i = 0; i < rs.FieldCount(); ++i)
            valores << rs.Fields(i).Value().paraString();
        divergencias << valores.join(QLatin1Char(' '));
    }
}

}  // namespace

// An empty list means that the checks found no difference. They run from the number of invoices,
// through their lines, to the header totals.
QStringList MesAFaturar::divergenciasDasNotas(db::Connection& conexao)
{
    QStringList divergencias;
    // COUNT(N.No_Nota) skips the null that the LEFT JOIN gives a receivable without an invoice, so
    // it counts 0 and is listed, as is one with two. COUNT(*) would give 1 there and hide it.
    acrescentarLinhas(conexao,
                      QStringLiteral("SELECT 'receivable', R.Cd_ContaAReceber, 'has invoices:', COUNT(N.No_Nota) "
                                     "FROM ContaAReceber R LEFT JOIN NotaSaida N ON N.Cd_PessoaUsuaria = "
                                     "R.Cd_PessoaUsuaria AND N.Cd_ContaAReceber = R.Cd_ContaAReceber "
                                     "GROUP BY R.Cd_ContaAReceber HAVING COUNT(N.No_Nota) <> 1"),
                      divergencias);
    const QString notas = QStringLiteral("FROM ItemNotaSaida I INNER JOIN NotaSaida N ON N.Cd_PessoaUsuaria = "
                                         "I.Cd_PessoaUsuaria AND N.Cd_TipoNF = I.Cd_TipoNF AND N.No_Nota = I.No_Nota");
    // Each coupon item's value to the cent, as the coupon sold it.
    const Linhas vendidos = somar(conexao, QStringLiteral("SELECT C.Cd_ContaAReceber, I.Cd_Produto, I.Vl_UnitVenda, "
                                                          "I.Qt_Unidade FROM ItemCupomFiscal I INNER JOIN CupomFiscal "
                                                          "C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND "
                                                          "C.No_Impressora = I.No_Impressora AND C.No_CupomFiscal = "
                                                          "I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
                                                          "WHERE C.Cd_ContaAReceber IS NOT NULL"));
    const Linhas faturados = somar(
        conexao, QStringLiteral("SELECT N.Cd_ContaAReceber, I.Cd_Produto, I.Vl_UnitVenda, I.Qt_Unidade ") + notas);
    compararLinhas(vendidos, faturados, divergencias);
    // The header against its lines and against the receivable's debit.
    std::map<int32_t, qint64> porConta;
    // Adds up the lines of all the invoices of a receivable. With two invoices each header is
    // compared with the joint sum, a case the first check lists as well.
    for (const auto& [chave, valor] : faturados)
        porConta[std::get<0>(chave)] += valor;
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT N.Cd_ContaAReceber, N.Vl_TotalLiquido, N.Vl_TotProd, R.Vl_Debito FROM NotaSaida N "
                           "INNER JOIN ContaAReceber R ON R.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria AND "
                           "R.Cd_ContaAReceber = N.Cd_ContaAReceber"),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t conta = rs.Fields(0).Value().paraLong();
        // A receivable without invoice lines gets 0 here, so header totals other than zero are
        // reported.
        const qint64 linhas = porConta[conta];
        // Columns 1 to 3 are the net total, the product total and the receivable's debit; each
        // must equal the sum of the lines to the cent.
        for (int i = 1; i <= 3; ++i)
            if (emCentavos(rs.Fields(i).Value().paraDouble()) != linhas)
                divergencias << QStringLiteral("receivable %1: %2 %3, its invoice's lines %4 (cents)")
                                    .arg(QString::number(conta), rs.Fields(i).Name(),
                                         rs.Fields(i).Value().paraString(), QString::number(linhas));
    }
    return divergencias;
}

int MesAFaturar::pendentes(db::Connection& conexao)
{
    db::Recordset rs;
    // Null and 0 both count as not billed. Coupons without a customer are left out. COUNT without
    // grouping gives one row even when nothing matches, so the value is read without testing for
    // the end.
    rs.Open(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND Tp_Venda BETWEEN 10 AND 19 "
                           "AND Cd_Cliente IS NOT NULL AND COALESCE(Cd_ContaAReceber, 0) = 0")
                .arg(empresa),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    return static_cast<int>(rs.Fields(0).Value().paraLong());
}

bool MesAFaturar::concordam(const QString& um, const QString& outro)
{
    // Tested before equality, as two paths that both failed to run would otherwise agree on empty
    // text.
    if (um.isEmpty() || outro.isEmpty()) {
        std::printf("A path did not run\n");
        return false;
    }
    if (um == outro)
        return true;
    const QStringList a = um.split(QLatin1Char(';'));
    const QStringList b = outro.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        // value(i) gives an empty text past the end of the shorter list, so with 3 and 5 rows the
        // difference shows at row 3, counted from 0. Only the first is printed, since one missing
        // row shifts all that follow.
        const QString x = a.value(i), y = b.value(i);
        if (x != y) {
            std::printf("The paths part at row %d: %s / %s\n", static_cast<int>(i), qPrintable(x), qPrintable(y));
            break;
        }
    }
    return false;
}
