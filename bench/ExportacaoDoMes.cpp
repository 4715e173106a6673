/*
 * Produces a month's fiscal file twice, once by triggering the menu command with its dialogs
 * answered in code and once by calling the exporter directly, then checks that both agree with the
 * database. A constructor prepares the database and the global module state, which the window, the
 * exporters and the queries all share, so it has to run before anything else. One side of the
 * check reads the file's records into named sums, the other computes sums under the same names
 * with SQL, and the names are what joins them. The final comparison takes the command's bytes, the
 * direct export's bytes and the query sums, and prints the figures it compares.
 */
#include "ExportacaoDoMes.h"

#include "BOSistema.h"
#include "BOUsuario.h"
#include "BPExportacaoGam.h"
#include "BPExportacaoSintegra.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "Connection.h"
#include "DTPicker.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ExecutorModal.h"
#include "LeitorDeRegistrosFiscais.h"
#include "ModuleVarnelo.h"
#include "PeriodoDiaMesAno.h"
#include "Principal.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Variant.h"

#include "MesDoSintegra.h"
#include "PostoDoMes.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Goes both to the module's user and to the direct export as its employee name, so the two runs
// compared byte for byte carry the same name.
const QString usuario = QStringLiteral("GERENTE");
const QString Rotulo = QStringLiteral("Bench");

using Periodo = ExportacaoDoMes::Periodo;

// The command's dialogs answered through their controls: the month in the
// period dialog and "&Ok"; the file's name in the save dialog, accepted.
class DialogosDaBancada : public ExecutorModal {
public:
    // The initializers run in member order, so the answers are already stored when instalar(this)
    // makes this object the current executor. The executor it replaces is kept and put back by the
    // destructor, which means these objects must end in the reverse order of their creation.
    DialogosDaBancada(QString arquivo, const Periodo& periodo)
        : m_arquivo(std::move(arquivo)), m_periodo(periodo), m_anterior(instalar(this))
    {
    }
    ~DialogosDaBancada() override { instalar(m_anterior); }
    // A copy would reinstall the previous executor a second time when it was destroyed, so copying
    // is barred.
    DialogosDaBancada(const DialogosDaBancada&) = delete;
    DialogosDaBancada& operator=(const DialogosDaBancada&) = delete;

    QStringList vistos;

protected:
    int rodar(QDialog& dialogo) override
    {
        // Noted before the dialog's type is looked at, so a dialog that nobody answers below still
        // shows up in the printed list.
        vistos << dialogo.objectName();
        if (auto* periodo = qobject_cast<PeriodoDiaMesAno*>(&dialogo)) {
            periodo->Dt_Inicial()->setValue(m_periodo.inicio);
            periodo->Dt_Final()->setValue(m_periodo.fim);
            // The click runs the dialog's own handler for the button, as a user's would, so the
            // dates have to be in the controls before it. The button is found by object name and
            // used without a check, so a dialog that renames CmdOk breaks this line.
            periodo->findChild<QPushButton*>(QStringLiteral("CmdOk"))->click();
            return 0;
        }
        if (auto* salvar = qobject_cast<QFileDialog*>(&dialogo)) {
            salvar->selectFile(m_arquivo);
            return QDialog::Accepted;
        }
        // Any other dialog is cancelled, so an unexpected one cannot leave the run waiting for a
        // user.
        return QDialog::Rejected;
    }

private:
    QString m_arquivo;
    Periodo m_periodo;
    ExecutorModal* m_anterior;
};

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    // A file that cannot be opened and an empty one give the same empty result; concordam turns
    // both down.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An item's value in cents, halves to the even cent, as the file rounds it.
QString centavosAoPar(const QString& valor)
{
    // Worked through: a value of 0.125 gives 12.5, which lies 0.5 from its nearest whole, so the
    // result is 2 * ROUND(6.25) = 12. A value of 0.375 gives 37.5 and 2 * ROUND(18.75) = 38. A
    // value of 0.127 gives 12.7, is no half, and takes the plain ROUND, 13. The parentheses keep
    // the product whole wherever the CASE puts it inside a division or a subtraction.
    const QString v = QStringLiteral("(%1) * 100").arg(valor);
    // A half is told by the distance to the nearest whole, whichever way
    // the engine's floating point leaned; twice the half rounded is even.
    return QStringLiteral("(CASE WHEN ABS(ABS(%1 - ROUND(%1)) - 0.5) < 0.000001 THEN 2 * ROUND(%1 / 2) "
                          "ELSE ROUND(%1) END)")
        .arg(v);
}

// The month's invoices (issued, and received by delivery day) with their
// items' values, and its fuel items per product.
ExportacaoDoMes::Somas somasPelasConsultas(db::Connection& c, const Periodo& mes)
{
    // BETWEEN takes in both ends, so the first and the last day of the period count.
    const QString periodo = QStringLiteral("BETWEEN %1 AND %2")
                                .arg(DialetoSql::date(mes.inicio), DialetoSql::date(mes.fim));
    const QString empresa = QString::number(mes.empresa);
    db::Recordset emitidas;
    // Each item is rounded to cents before the sum, because the file rounds line by line; rounding
    // the total instead could differ by some cents. The inner join counts items, so an invoice
    // without items adds nothing.
    emitidas.Open(QStringLiteral("SELECT COUNT(*), SUM(%3) FROM ItemNotaSaida I INNER JOIN NotaSaida N "
                                 "ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.Cd_TipoNF = I.Cd_TipoNF "
                                 "AND N.No_Nota = I.No_Nota WHERE N.Cd_PessoaUsuaria = %1 AND N.Dt_Emissao %2")
                      .arg(empresa, periodo, centavosAoPar(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"))),
                  &c, db::adOpenStatic, db::adLockReadOnly);
    db::Recordset recebidas;
    recebidas.Open(QStringLiteral("SELECT COUNT(*), SUM(%3) FROM ItemNotaEntrada I INNER JOIN NotaEntrada N "
                                  "ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.No_Entrada = I.No_Entrada "
                                  "WHERE N.Cd_PessoaUsuaria = %1 AND N.Dt_Entrega %2")
                       .arg(empresa, periodo, centavosAoPar(QStringLiteral("I.Qt_UnidadeItem * I.Vl_UnitNota"))),
                   &c, db::adOpenStatic, db::adLockReadOnly);
    db::Recordset itens;
    // One 60R line is expected per product, hence the distinct count, while quantity and value run
    // over all the items. Quantities are taken in thousandths, rounded item by item. The day that
    // decides is the coupon's movement day, not its issue day.
    itens.Open(QStringLiteral("SELECT COUNT(DISTINCT I.Cd_Produto), SUM(ROUND(I.Qt_Unidade * 1000)), SUM(%3) "
                              "FROM ItemCupomFiscal I INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                              "AND P.Cd_Produto = I.Cd_Produto INNER JOIN CupomFiscal C "
                              "ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora "
                              "AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
                              "WHERE I.Cd_PessoaUsuaria = %1 AND P.No_Tipo = 1 AND C.Dt_Movimento %2")
                   .arg(empresa, periodo, centavosAoPar(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"))),
               &c, db::adOpenStatic, db::adLockReadOnly);
    // The fuels that moved in the month (sold by issue or movement day,
    // delivered, billed on a model 1 invoice) or are in stock at its end.
    db::Recordset produtos;
    // EXISTS keeps a product at one count however many movements it has, and one of the four
    // reasons is enough. The coupon is joined with LEFT JOIN so that an item with no matching
    // coupon can still qualify by its own issue day. Stock counts when it is above zero on exactly
    // the last day of the period.
    produtos.Open(QStringLiteral("SELECT COUNT(*) FROM Produto P WHERE P.Cd_PessoaUsuaria = %1 AND P.No_Tipo = 1 AND ("
                                 "EXISTS (SELECT 1 FROM ItemCupomFiscal I LEFT JOIN CupomFiscal C "
                                 "ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora "
                                 "AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
                                 "WHERE I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND I.Cd_Produto = P.Cd_Produto "
                                 "AND (I.Dt_Emissao %2 OR C.Dt_Movimento %2)) "
                                 "OR EXISTS (SELECT 1 FROM ItemNotaEntrada I INNER JOIN NotaEntrada N "
                                 "ON N.No_Entrada = I.No_Entrada WHERE I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria "
                                 "AND I.Cd_ProdutoItem = P.Cd_Produto AND N.Dt_Entrega %2) "
                                 "OR EXISTS (SELECT 1 FROM ItemNotaSaida I INNER JOIN NotaSaida N "
                                 "ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.Cd_TipoNF = I.Cd_TipoNF "
                                 "AND N.No_Nota = I.No_Nota INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF "
                                 "WHERE I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND I.Cd_Produto = P.Cd_Produto "
                                 "AND N.Dt_Emissao %2 AND T.Cd_Modelo = 1) "
                                 "OR EXISTS (SELECT 1 FROM EstoqueConsolidado S WHERE S.Cd_PessoaUsuaria = "
                                 "P.Cd_PessoaUsuaria AND S.Cd_Produto = P.Cd_Produto AND S.Dt_Referencia = %3 "
                                 "AND S.Qt_Estoque > 0))")
                      .arg(empresa, periodo, DialetoSql::date(mes.fim)),
                  &c, db::adOpenStatic, db::adLockReadOnly);
    // A sum over no rows is Null: a month without issued invoices.
    const auto inteiro = [](db::Recordset& rs, int i, int64_t escala) {
        const Variant v = rs.Fields(i).Value();
        return v.ehNull() ? 0 : static_cast<int64_t>(std::llround(v.paraDouble() * static_cast<double>(escala)));
    };
    // Record 50 totals its invoice's items, as 54 lists them.
    const int64_t valorDosItens = inteiro(emitidas, 1, 1) + inteiro(recebidas, 1, 1);
    // These names must be spelled as somasDoArquivo builds them, since a name missing from the
    // file's sums is read as 0. Both the 50 and the 54 value are expected to equal the same item
    // total.
    return {{"50 total value", valorDosItens},
            {"54 lines", inteiro(emitidas, 0, 1) + inteiro(recebidas, 0, 1)},
            {"54 product value", valorDosItens},
            {"60R lines", inteiro(itens, 0, 1)},
            {"60R quantity", inteiro(itens, 1, 1)},
            {"60R value", inteiro(itens, 2, 1)},
            {"75 lines", inteiro(produtos, 0, 1)}};
}

QString diaDe(const Variant& valor)
{
    // The time of day is dropped and the day written in ISO form, the same form the file's dates
    // are given, so that keys from both sides meet.
    return valor.paraData().date().toString(Qt::ISODate);
}

std::string chave(const char* tipo, const QString& dia, const char* figura)
{
    // Joins record type, ISO day and figure with single spaces. Queries and file reader both build
    // their daily keys here, so a change of layout stays in step.
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(tipo), dia, QLatin1String(figura)).toStdString();
}

// A fuel's figure of one day, as the fuel book has it on the fuel's page.
std::string chaveDoCombustivel(const QString& dia, const QString& produto, const char* figura)
{
    return QStringLiteral("88C %1 fuel %2 %3").arg(dia, produto, QLatin1String(figura)).toStdString();
}

// Each row of a query grouped by day: its day, then its figures.
template <class F>
void porDia(db::Recordset& rs, F&& doDia)
{
    // Column 0 must hold the day. The function handed to the callback reads column i of the
    // current row, so it has to be used within the callback, before the recordset moves on.
    for (; !rs.Eof(); rs.MoveNext())
        doDia(diaDe(rs.Fields(0).Value()), [&](int i) {
            return static_cast<int64_t>(std::llround(rs.Fields(i).Value().paraDouble()));
        });
}

// The month's received fuel items by delivery day (88C, and 54 over the
// month), the invoices' rate and CFOP groups (88D) and the invoices with a
// carrier (88T); the fuels (88E) and the last ledger row of each up to the
// month's end (88Q), at its book page's closing where it has one that day.
ExportacaoDoMes::Somas somasDoCombustivel(db::Connection& c, const Periodo& mes)
{
    const QString periodo = QStringLiteral("BETWEEN %1 AND %2")
                                .arg(DialetoSql::date(mes.inicio), DialetoSql::date(mes.fim));
    const QString empresa = QString::number(mes.empresa);
    // The received invoices of the month with their supplier, type and
    // fuel items.
    const QString itens = QStringLiteral("FROM ItemNotaEntrada I INNER JOIN NotaEntrada N "
                                         "ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.No_Entrada = I.No_Entrada "
                                         "INNER JOIN Produto R ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                                         "AND R.Cd_Produto = I.Cd_ProdutoItem "
                                         "INNER JOIN Pessoa P ON P.Cd_Pessoa = N.Cd_Fornecedor "
                                         "INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF%3 "
                                         "WHERE N.Cd_PessoaUsuaria = %1 AND R.Fl_VendBomba <> 0 AND N.Dt_Entrega %2");
    const auto abrir = [&](const QString& sql) {
        db::Recordset rs;
        rs.Open(sql, &c, db::adOpenStatic, db::adLockReadOnly);
        return rs;
    };
    ExportacaoDoMes::Somas s;
    // The same rows feed two records: 88C by day and over the month, and 54 over the month alone.
    // Litres become thousandths item by item before they are summed.
    db::Recordset doDia = abrir(QStringLiteral("SELECT N.Dt_Entrega, COUNT(*), SUM(ROUND(I.Qt_UnidadeItem * 1000)) %1 "
                                               "GROUP BY N.Dt_Entrega")
                                    .arg(itens.arg(empresa, periodo, QString())));
    porDia(doDia, [&](const QString& dia, const auto& figura) {
        s[chave("88C", dia, "lines")] = figura(1);
        s[chave("88C", dia, "quantity")] = figura(2);
        s["88C lines"] += figura(1);
        s["54 lines"] += figura(1);
        s["54 quantity"] += figura(2);
    });
    // Counts the distinct combinations of invoice, rate and CFOP. An invoice with three fuel
    // items, two of them sharing rate and CFOP, gives two lines. The inner SELECT DISTINCT is
    // there because standard COUNT(DISTINCT) takes a single expression.
    db::Recordset grupos = abrir(QStringLiteral("SELECT D, COUNT(*) FROM (SELECT DISTINCT N.Dt_Entrega AS D, "
                                                "N.No_Entrada, I.Tx_Icms, I.Cd_CfopItem %1) G GROUP BY D")
                                     .arg(itens.arg(empresa, periodo, QString())));
    porDia(grupos, [&](const QString& dia, const auto& figura) {
        s[chave("88D", dia, "lines")] = figura(1);
        s["88D lines"] += figura(1);
    });
    // The added join drops the invoices whose Cd_ForFrete matches no person. As the rows are still
    // items, the invoice numbers are counted distinct, or an invoice with two fuels would count
    // twice.
    db::Recordset transportadas =
        abrir(QStringLiteral("SELECT N.Dt_Entrega, COUNT(DISTINCT N.No_Entrada) %1 GROUP BY N.Dt_Entrega")
                  .arg(itens.arg(empresa, periodo,
                                 QStringLiteral(" INNER JOIN Pessoa F ON F.Cd_Pessoa = N.Cd_ForFrete"))));
    porDia(transportadas, [&](const QString& dia, const auto& figura) {
        s[chave("88T", dia, "lines")] = figura(1);
        s["88T lines"] += figura(1);
    });
    // Takes in the company's fuels whether they moved in the month or not. The sum of the codes
    // tells apart two lists of the same length with different codes.
    db::Recordset combustiveis = abrir(QStringLiteral("SELECT COUNT(*), SUM(Cd_ProdutoSEF) FROM Produto "
                                                      "WHERE Cd_PessoaUsuaria = %1 AND Fl_VendBomba <> 0")
                                           .arg(empresa));
    s["88E lines"] = combustiveis.Fields(0).Value().paraLong();
    s["88E tax codes"] = combustiveis.Fields(1).Value().paraLong();
    const DialetoSql& dialeto = DialetoSql::de(c.motor());
    // A fuel with a book page on the month's last day stands at the page's
    // closing, at the ledger's average cost.
    const QString noDia = QStringLiteral("COALESCE((SELECT L.Qt_TotEstFechamento FROM Lmc L WHERE L.Cd_PessoaUsuaria = "
                                         "P.Cd_PessoaUsuaria AND L.Cd_Produto = P.Cd_Produto AND L.Dt_Lmc = %1), "
                                         "C.Qt_Estoque)")
                              .arg(DialetoSql::date(mes.fim));
    // The subquery picks one ledger row per fuel: the latest by date up to the end of the last
    // day, with the higher entry number deciding between equal dates. A fuel with no ledger row by
    // then is left out of the count. Stock of 1500.5 at an average cost of 2.40 gives a quantity
    // of 1500500 thousandths and a value of 360120 cents, each rounded per fuel before the sum.
    db::Recordset estoque = abrir(
        QStringLiteral("SELECT COUNT(*), SUM(%5), SUM(%4) FROM Produto P INNER JOIN Cardex C "
                       "ON C.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND C.Cd_Produto = P.Cd_Produto "
                       "WHERE P.Cd_PessoaUsuaria = %1 AND P.Fl_VendBomba <> 0 AND C.Cd_LancamentoCardex = "
                       "(SELECT U.Cd_LancamentoCardex FROM Cardex U WHERE U.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria "
                       "AND U.Cd_Produto = P.Cd_Produto AND U.Dt_Emissao <= %2 "
                       "ORDER BY U.Dt_Emissao DESC, U.Cd_LancamentoCardex DESC %3)")
            .arg(empresa, DialetoSql::endOfDay(mes.fim), DialetoSql::limit(1),
                 dialeto.round(QStringLiteral("C.Vl_CustoMedio * %1 * 100").arg(noDia), 0),
                 dialeto.round(QStringLiteral("%1 * 1000").arg(noDia), 0)));
    const auto numero = [&](int i) {
        return static_cast<int64_t>(std::llround(estoque.Fields(i).Value().paraDouble()));
    };
    // All the stock lines belong to the period's last day, so the daily figure and the month's are
    // the same number.
    s[chave("88Q", mes.fim.date().toString(Qt::ISODate), "lines")] = s["88Q lines"] = numero(0);
    s["88Q quantity"] = numero(1);
    s["88Q value"] = numero(2);
    return s;
}

// Each day's fuel-book pages of the period by plain queries: the litres
// each fuel received, and the invoices they came on (one slot for each
// tank unloaded, so the numbers are taken once).
ExportacaoDoMes::Somas somasDoLivro(db::Connection& c, const Periodo& mes)
{
    // The upper bound is the end of the last day, so a page stored with a time on that day still
    // counts.
    const QString paginas = QStringLiteral("FROM Lmc WHERE Cd_PessoaUsuaria = %1 AND Dt_Lmc >= %2 AND Dt_Lmc <= %3")
                                .arg(QString::number(mes.empresa), DialetoSql::date(mes.inicio),
                                     DialetoSql::endOfDay(mes.fim));
    ExportacaoDoMes::Somas s;
    const auto porCombustivel = [&](const QString& sql, const auto& guardar) {
        db::Recordset rs;
        rs.Open(sql, &c, db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext())
            guardar(diaDe(rs.Fields(0).Value()), rs.Fields(1).Value().paraString(), [&](int i) {
                return static_cast<int64_t>(std::llround(rs.Fields(i).Value().paraDouble()));
            });
    };
    porCombustivel(QStringLiteral("SELECT Dt_Lmc, Cd_Produto, ROUND(Qt_TotVolumeRec * 1000) %1").arg(paginas),
                   [&](const QString& dia, const QString& produto, const auto& figura) {
                       s[chaveDoCombustivel(dia, produto, "litres received")] = figura(2);
                       s["fuel book litres received"] += figura(2);
                   });
    QStringList notas;
    // Turns the six invoice columns of a page into rows. The UNION that joins them drops equal
    // rows, which is what takes a repeated number once: slots 101, 101, 205 and three zeros leave
    // 101 and 205, so the count is 2 and the sum 306. UNION ALL would count 101 twice. N > 0
    // leaves out the empty slots, whether zero or Null.
    for (int n = 1; n <= 6; ++n)
        notas << QStringLiteral("SELECT Dt_Lmc, Cd_Produto, No_NF%1 AS N %2").arg(n).arg(paginas);
    porCombustivel(QStringLiteral("SELECT Dt_Lmc, Cd_Produto, COUNT(*), SUM(N) FROM (%1) L WHERE N > 0 "
                                  "GROUP BY Dt_Lmc, Cd_Produto")
                       .arg(notas.join(QStringLiteral(" UNION "))),
                   [&](const QString& dia, const QString& produto, const auto& figura) {
                       s[chaveDoCombustivel(dia, produto, "invoices")] = figura(2);
                       s[chaveDoCombustivel(dia, produto, "invoice numbers")] = figura(3);
                   });
    return s;
}

// Each fuel's invoices of a day already counted.
using NotasDoCombustivel = std::set<std::pair<std::string, int64_t>>;

// An 88C line on its invoice's day: its litres to its fuel's, its invoice
// counted once among the fuel's invoices of the day.
void somarAoCombustivel(ExportacaoDoMes::Somas& s, NotasDoCombustivel& contadas, const teste::RegistroFiscalLido& r,
                        const QString& dia)
{
    // The file's field may carry padding; trimmed, the code can match the one the fuel book's
    // query gives.
    const QString produto = r.texto(QStringLiteral("Produto")).trimmed();
    const int64_t nota = r.inteiro(QStringLiteral("Numero"));
    const int64_t litros = r.inteiro(QStringLiteral("Quantidade"));
    s[chaveDoCombustivel(dia, produto, "litres received")] += litros;
    s["fuel book litres received"] += litros;
    // emplace tells whether the invoice is new for this fuel and day. Two lines of invoice 101
    // with quantities 5000 and 3000 add up to 8000, yet leave one invoice and a number sum of 101.
    // The sum of numbers shows a wrong invoice that the count alone would let pass.
    if (contadas.emplace(chaveDoCombustivel(dia, produto, ""), nota).second) {
        ++s[chaveDoCombustivel(dia, produto, "invoices")];
        s[chaveDoCombustivel(dia, produto, "invoice numbers")] += nota;
    }
}

// The figures a file's month cannot do without.
std::vector<std::string> figurasExigidas(ExportacaoDoMes::Arquivo qual)
{
    // Zero on both sides would pass as agreement, so these figures must also be above zero. The
    // names have to match the "lines" keys of somasDoArquivo.
    if (qual == ExportacaoDoMes::Arquivo::Sintegra)
        return {"54 lines", "60R lines"};
    return {"88C lines", "88D lines", "88T lines", "88E lines", "88Q lines"};
}

// Each figure `fonte` gives beside the file's, printed; false on any
// difference.
bool figurasIguais(const ExportacaoDoMes::Somas& doArquivo, const ExportacaoDoMes::Somas& esperadas,
                   const char* fonte)
{
    // An empty set of expectations counts as a failure, since there would be nothing to compare.
    bool iguais = !esperadas.empty();
    for (const auto& [nome, valor] : esperadas) {
        // A figure the file lacks is read as 0, so it agrees only with an expected 0. The
        // comparison goes through the expected names; extra figures in the file are not seen here.
        const int64_t lido = doArquivo.count(nome) ? doArquivo.at(nome) : 0;
        std::printf("%s: file %lld, %s %lld\n", nome.c_str(), static_cast<long long>(lido), fonte,
                    static_cast<long long>(valor));
        // &= does not cut the loop short, so every difference is printed in one run.
        iguais &= lido == valor;
    }
    return iguais;
}

// The file's sums beside the queries' and, when given, the fuel book's,
// each printed; false on any difference, when the reader refused the file
// or when the month's book received nothing.
bool somasConcordam(const QByteArray& arquivo, const ExportacaoDoMes::Somas& pelasConsultas,
                    const ExportacaoDoMes::Somas* peloLivro, ExportacaoDoMes::Arquivo qual)
{
    ExportacaoDoMes::Somas doArquivo;
    try {
        doArquivo = ExportacaoDoMes::somasDoArquivo(arquivo, qual);
    } catch (const std::invalid_argument& e) {
        std::printf("the reader refused the file: %s\n", e.what());
        return false;
    }
    bool iguais = figurasIguais(doArquivo, pelasConsultas, "queries");
    if (peloLivro) {
        iguais &= figurasIguais(doArquivo, *peloLivro, "fuel book");
        // Checked apart from the comparison, because a book and a file that both received nothing
        // would agree. The count comes first since at() throws on a missing name.
        if (!peloLivro->count("fuel book litres received") || peloLivro->at("fuel book litres received") <= 0) {
            std::printf("the fuel book received nothing in the month\n");
            iguais = false;
        }
    }
    // Figures of the file that neither source covers are printed for information and do not change
    // the result.
    for (const auto& [nome, valor] : doArquivo)
        if (!pelasConsultas.count(nome) && !(peloLivro && peloLivro->count(nome)))
            std::printf("%s: file %lld\n", nome.c_str(), static_cast<long long>(valor));
    for (const std::string& exigida : figurasExigidas(qual))
        if (doArquivo[exigida] <= 0) {
            std::printf("the file has no %s\n", exigida.c_str());
            iguais = false;
        }
    return iguais;
}

// The export of one file, as the menu command sets it up.
template <class Exportacao>
bool exportarCom(bool (Exportacao::*exportar)(), const QString& caminho, const Periodo& mes)
{
    // Both exporter classes must offer these same setters for the template to compile. The
    // exporter works on the module's global system, so abrirModulo has to have run first.
    Exportacao exportacao;
    exportacao.setObBOSistema(&ModuleVarnelo::ObBOSistema());
    exportacao.setIc_Retificacao(Nao);
    exportacao.setDs_Caminho(caminho);
    exportacao.setNm_Funcionario(usuario);
    exportacao.setDt_Inicial(mes.inicio);
    exportacao.setDt_Final(mes.fim);
    return (exportacao.*exportar)();
}

// A query's sums on the module's system, its connection opened around them.
template <class F>
ExportacaoDoMes::Somas consultar(F&& somas)
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    sistema.AbrirConexao(Rotulo);
    // The sums are returned by value and held in s before the connection closes; the function
    // passed in must not return anything that still reads from it.
    ExportacaoDoMes::Somas s = somas(sistema.ObVO().ConnectionDb());
    sistema.FecharConexao(Rotulo);
    return s;
}

}  // namespace

// Creates its own database and fills it through a local system object before the module is opened
// on it. The days are numbered from 0, so the period ends at dias() - 1. No fuel book is compared
// in this form.
ExportacaoDoMes::ExportacaoDoMes()
    : m_proprio(std::make_unique<teste::BancoDeTeste>()),
      m_periodo{MesDoSintegra::empresa, MesDoSintegra::dia(0), MesDoSintegra::dia(MesDoSintegra::dias() - 1)},
      m_comLivro(false)
{
    Catalogo::padrao().tornarAtual();
    BOSistema sistema;
    m_proprio->apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    MesDoSintegra::escrever(sistema.ObVO().ConnectionDb());
    sistema.FecharConexao(Rotulo);
    abrirModulo(*m_proprio);
}

// Works on the database that the given object holds, writing nothing to it here and leaving
// m_proprio empty. m_comLivro turns on the fuel book comparison for the Gam file.
ExportacaoDoMes::ExportacaoDoMes(PostoDoMes& posto)
    : m_periodo{PostoDoMes::empresa, Data::civil(PostoDoMes::primeiroDia), Data::civil(PostoDoMes::ultimoDia())},
      m_comLivro(true)
{
    abrirModulo(posto.banco());
}

void ExportacaoDoMes::abrirModulo(const teste::BancoDeTeste& banco)
{
    Catalogo::padrao().tornarAtual();
    // Comes before the lines below, which fill in the global objects. The company query in turn
    // waits until the system points at the database and holds the company's number.
    ModuleVarnelo::IniciarVariaveisGlobais();
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    banco.apontar(sistema.ObVO());
    sistema.ObVO().Cd_PessoaUsuaria = m_periodo.empresa;
    ModuleVarnelo::ConsultarEmpresaUsuaria();
    VOUsuario& vo = ModuleVarnelo::ObBOUsuario().ObVO();
    vo.Cd_PessoaUsuaria = m_periodo.empresa;
    vo.Nm_Usuario = usuario;
}

ExportacaoDoMes::~ExportacaoDoMes()
{
    // The window must go while the module is still loaded. Left to the member's own destruction,
    // it would outlive Descarregar, because members are destroyed after this body.
    m_janela.reset();
    ModuleVarnelo::Descarregar();
}

QAction* ExportacaoDoMes::entrada(const char* nome)
{
    // The window is built on first use, after the constructor has opened the module, and kept for
    // later calls; the actions found belong to it and live as long as it does.
    if (!m_janela)
        m_janela = std::make_unique<Principal>();
    QAction* a = m_janela->menuBar()->findChild<QAction*>(QLatin1String(nome));
    // A missing entry and a disabled one both give null, so the caller must check before passing
    // the result to peloComando.
    return a && a->isEnabled() ? a : nullptr;
}

QByteArray ExportacaoDoMes::peloComando(QAction* entrada)
{
    const QString caminho = arquivo("comando.txt");
    // Both helpers must be alive while the command runs: one answers the dialogs, the other
    // collects the message boxes.
    DialogosDaBancada dialogos(caminho, m_periodo);
    teste::CaixaQueAnota caixas;
    // Removes what an earlier run left, so that a command that writes nothing yields an empty
    // result instead of the old file.
    QFile::remove(caminho);
    entrada->trigger();
    // trigger() returns after the connected slots have run, so the lists are complete here. They
    // are kept for concordam to judge and print.
    caixasDoComando = caixas.textos;
    dialogosDoComando = dialogos.vistos;
    return conteudo(caminho);
}

QByteArray ExportacaoDoMes::exportar(Arquivo qual)
{
    // A different name from the command's file, so neither run overwrites the other's.
    const QString caminho = arquivo("exportacao.txt");
    teste::CaixaQueAnota caixas;
    QFile::remove(caminho);
    const bool escrito = qual == Arquivo::Sintegra
                             ? exportarCom(&BPExportacaoSintegra::ExportaSintegra, caminho, m_periodo)
                             : exportarCom(&BPExportacaoGam::ExportaGAM, caminho, m_periodo);
    caixasDaExportacao = caixas.textos;
    // When the exporter reports failure the result is empty, even if part of a file was written.
    return escrito ? conteudo(caminho) : QByteArray();
}

ExportacaoDoMes::Somas ExportacaoDoMes::pelasConsultas(Arquivo qual)
{
    return consultar([&](db::Connection& c) {
        return qual == Arquivo::Sintegra ? somasPelasConsultas(c, m_periodo) : somasDoCombustivel(c, m_periodo);
    });
}

// The sums the file's records carry, as the tests' reader reads them. An
// 88C line has no day of its own: it takes its invoice's, from the 88D
// lines of that invoice; each fuel's invoices of a day are counted once.
ExportacaoDoMes::Somas ExportacaoDoMes::somasDoArquivo(const QByteArray& arquivo, Arquivo qual)
{
    const QList<teste::RegistroFiscalLido> registros = teste::LeitorDeRegistrosFiscais::lerArquivo(arquivo, qual);
    // Filled in a pass of its own, so an 88C line finds its invoice's day wherever the 88D line
    // stands in the file.
    std::map<int64_t, QString> diaDaNota;
    for (const teste::RegistroFiscalLido& r : registros)
        if (r.tipo() == QLatin1String("88D"))
            diaDaNota[r.inteiro(QStringLiteral("Numero"))] =
                r.data(QStringLiteral("DataDeEntradaOuEmissao")).toString(Qt::ISODate);
    const auto dia = [](const teste::RegistroFiscalLido& r, const char* campo) {
        return r.data(QLatin1String(campo)).toString(Qt::ISODate);
    };
    Somas s;
    NotasDoCombustivel notasDoCombustivel;
    for (const teste::RegistroFiscalLido& r : registros) {
        const std::string tipo = r.tipo().toStdString();
        // Counts a line for every record type, including those such as 75 that have no branch
        // below.
        ++s[tipo + " lines"];
        if (tipo == "88C") {
            const int64_t nota = r.inteiro(QStringLiteral("Numero"));
            // A line whose invoice has no 88D goes under a day that no query gives, so it is
            // missing from its true day and shows up there as a difference.
            const QString doDia = diaDaNota.count(nota) ? diaDaNota.at(nota) : QStringLiteral("(no 88D)");
            ++s[chave("88C", doDia, "lines")];
            s[chave("88C", doDia, "quantity")] += r.inteiro(QStringLiteral("Quantidade"));
            somarAoCombustivel(s, notasDoCombustivel, r, doDia);
        } else if (tipo == "88D") {
            ++s[chave("88D", dia(r, "DataDeEntradaOuEmissao"), "lines")];
        } else if (tipo == "88T") {
            ++s[chave("88T", dia(r, "DataDeEntrega"), "lines")];
        } else if (tipo == "88E") {
            // The code is summed as a number, to match the query's SUM; text that is no number
            // adds 0.
            s["88E tax codes"] += r.texto(QStringLiteral("ProdutoSef")).trimmed().toLongLong();
        } else if (tipo == "88Q") {
            ++s[chave("88Q", dia(r, "Data"), "lines")];
            s["88Q quantity"] += r.inteiro(QStringLiteral("Quantidade"));
            s["88Q value"] += r.inteiro(QStringLiteral("Valor"));
        } else if (tipo == "60R") {
            s["60R quantity"] += r.inteiro(QStringLiteral("Quantidade"));
            s["60R value"] += r.inteiro(QStringLiteral("Valor"));
        } else if (tipo == "50") {
            s["50 total value"] += r.inteiro(QStringLiteral("ValorTotal"));
        } else if (tipo == "54") {
            s["54 product value"] += r.inteiro(QStringLiteral("ValorDoProduto"));
            // The Sintegra queries give no 54 quantity, so it is summed for Gam alone.
            if (qual == Arquivo::Gam)
                s["54 quantity"] += r.inteiro(QStringLiteral("Quantidade"));
        }
    }
    return s;
}


bool ExportacaoDoMes::concordam(const QByteArray& comando, const QByteArray& exportacao, const Somas& consultas,
                                Arquivo qual) const
{
    std::printf("file bytes: command %lld, export %lld; command's dialogs: %s; boxes: %s / %s\n",
                static_cast<long long>(comando.size()), static_cast<long long>(exportacao.size()),
                qPrintable(dialogosDoComando.join(QLatin1Char(','))),
                qPrintable(caixasDoComando.join(QLatin1Char('|'))),
                qPrintable(caixasDaExportacao.join(QLatin1Char('|'))));
    // True when there was at least one box and all of them said exactly this: with one success and
    // one other message the counts are 2 and 1, and the check fails. A change to the command's
    // wording must be repeated here.
    const bool disse = !caixasDoComando.isEmpty() && caixasDoComando.count() == caixasDoComando.count(
                                                          QStringLiteral("Exportação concluída com sucesso!"));
    // The book is queried just when the database has one and the file carries the 88C lines it is
    // compared with.
    const bool doLivro = m_comLivro && qual == Arquivo::Gam;
    const Somas livro =
        doLivro ? consultar([&](db::Connection& c) { return somasDoLivro(c, m_periodo); }) : Somas();
    // Computed before the return so that the figures are printed even when an earlier condition
    // there is false. Only the command's file is summed; the byte comparison extends the result to
    // the direct export, which must also have shown no box.
    const bool somas = somasConcordam(comando, consultas, doLivro ? &livro : nullptr, qual);
    return !comando.isEmpty() && comando == exportacao && disse && caixasDaExportacao.isEmpty() && somas;
}
