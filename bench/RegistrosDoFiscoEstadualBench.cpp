// The state files' records on a month of the bench station (coupons of two
// printers with their items, the forecourt's dispensings, the purchase
// invoices with their items and each day's billing invoices): every record
// builder called day by day as the Sintegra and GAM exports call them, beside
// one plain grouped statement per record type that computes the same lines'
// figures, every value read. Runs on the engine the tests use
// (VEXO_TEST_BD); prints both in ms and their ratio; fails when a record of
// the invoices or the fuel gives another number of lines than its
// statement's rows. The station keeps no printer rows (ECF) and its
// summary maps lack columns record 60M and 60A need, so its printer days
// give no lines here: those builders are called and answer at once.
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALExportacaoFiscoEstadual.h"
#include "DialetoSql.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QDate>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// The whole of March 2024, or its first 2 days at the small size.
const int dias = Escala::de(31, 2);
const QDate primeiro(2024, 3, 1);
// The statements in pelasConsultas write this company as a literal 1, so the two change together.
constexpr int32_t empresa = 1;

// Days count from 0: dia(0) is 1 March and dia(dias - 1) the last day written.
QDateTime dia(int d)
{
    return Data::civil(primeiro.addDays(d));
}

using Contagens = std::map<std::string, int64_t>;

// The station and the objects both paths use. The members are wired by address (the system to its
// company, the builders to the system), so the struct stays where it was built.
struct Banco {
    teste::BancoDeTeste banco;
    VOSistema sistema;
    VOEmpresaUsuaria dono;
    DALExportacaoFiscoEstadual dal;

    // The order matters: the system is pointed at the test database before the connection opens,
    // the tables are created before the station registers itself, and the registrations come
    // before the days that refer to them.
    Banco()
    {
        banco.apontar(sistema);
        Catalogo::padrao().tornarAtual();
        dono.setCd_PessoaUsuaria(empresa);
        dono.Cd_CgcCpf = QStringLiteral("12.345.678/0001-95");
        sistema.setObVOEmpresaUsuaria(&dono);
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ConnectionDb());
        TamanhoDoPosto tamanho;
        tamanho.notasFiscais = true;
        TamanhoDoCaixa caixa;
        caixa.faturamento.contasPorDia = 10;
        PostoComCaixa posto(sistema.ConnectionDb(), empresa, tamanho, caixa);
        posto.cadastrar();
        posto.escreverDias(primeiro, dias);
        // The station's coupon items carry no ICMS taxation code, which the
        // printer-day records refuse: a substitution code as the fuels have.
        sistema.ConnectionDb().Execute(
            QStringLiteral("UPDATE ItemCupomFiscal SET No_TribIcms = '6' WHERE No_TribIcms IS NULL"));
        // Closed once the rows stand. The statements' benchmark opens the connection again around
        // its own work.
        sistema.FecharConexao(QStringLiteral("Bench"));
        dal.setObVOSistema(&sistema);
    }
};

// Built on the first call and shared by both benchmarks, so that they count the same rows. Each
// calls it before its loop, which keeps the station's writing out of the times.
Banco& banco()
{
    static Banco b;
    return b;
}

// The builders as the Sintegra export calls them (each day's invoices, the
// printer days, the month's products and stock), then as the GAM export does
// (each day's received fuel, the products and stock on the last day).
Contagens pelosConstrutores(DALExportacaoFiscoEstadual& dal)
{
    Contagens n;
    // The builders add their lines to these counters, which run on through the month. c50 and c54
    // take the issued and the received invoices together, which is why the statements' two counts
    // are summed for those records.
    int32_t c50 = 0, c53 = 0, c54 = 0, c60m = 0, c60a = 0, c60d = 0, c60i = 0, c60r = 0, c74 = 0, c75 = 0;
    const QDateTime inicio = dia(0), fim = dia(dias - 1);
    // Gives each builder an empty string and drops both the text and the returned flag: a builder
    // that fails shows only in its count.
    const auto texto = [](const std::function<bool(QString&)>& gerar) {
        QString t;
        gerar(t);
    };
    for (int d = 0; d < dias; ++d) {
        texto([&](QString& t) { return dal.geraRegistro50NfEmitida(dia(d), t, c50, QStringLiteral("SP")); });
        texto([&](QString& t) { return dal.geraRegistro50NfRecebida(dia(d), t, c50); });
    }
    for (int d = 0; d < dias; ++d)
        texto([&](QString& t) { return dal.geraRegistro53NfEmitida(dia(d), t, c53, QStringLiteral("SP")); });
    for (int d = 0; d < dias; ++d) {
        texto([&](QString& t) { return dal.geraRegistro54NfEmitida(dia(d), t, c54); });
        texto([&](QString& t) { return dal.geraRegistro54NfRecebida(dia(d), t, c54); });
    }
    // Each row names a day and a printer, and the four builders of the printer's day are called
    // for that pair.
    for (db::Recordset rs = dal.rsRegistro60CF(inicio, fim); !rs.Eof(); rs.MoveNext()) {
        const QDateTime movimento = rs.valor(QStringLiteral("Dt_Movimento")).paraData();
        const auto impressora = static_cast<uint8_t>(rs.valor(QStringLiteral("No_Impressora")).paraLong());
        texto([&](QString& t) { return dal.geraRegistro60_CF_M(movimento, impressora, t, c60m); });
        texto([&](QString& t) { return dal.geraRegistro60_CF_A(movimento, impressora, t, c60a); });
        texto([&](QString& t) { return dal.geraRegistro60_CF_D(movimento, impressora, t, c60d); });
        texto([&](QString& t) { return dal.geraRegistro60_CF_I(movimento, impressora, t, c60i); });
    }
    texto([&](QString& t) { return dal.geraRegistro60_CF_R(inicio, fim, t, c60r); });
    texto([&](QString& t) { return dal.geraRegistro74(fim, t, c74, QStringLiteral("SP")); });
    texto([&](QString& t) { return dal.geraRegistro75(inicio, fim, t, c75); });
    // Kept because a statement counts the same record. The counts of 60A, 60D, 60R, 74 and 75 are
    // dropped: those builders are run for their time alone.
    n["53"] = c53;
    n["60M"] = c60m;
    n["60I"] = c60i;

    // Counters apart from the first export's, so that its lines aren't counted again. The calls
    // that end in true are the fuel ones, matched with the statements that carry the fuel filter.
    int32_t g50 = 0, g54 = 0, g75 = 0;
    int32_t c88c = 0, c88d = 0, c88e = 0, c88q = 0, c88t = 0;
    for (int d = 0; d < dias; ++d) {
        texto([&](QString& t) { return dal.geraRegistro50NfRecebida(dia(d), t, g50, true); });
        texto([&](QString& t) { return dal.geraRegistro54NfRecebida(dia(d), t, g54, true); });
        texto([&](QString& t) { return dal.geraRegistro88cNfRecebida(dia(d), t, c88c, true); });
        texto([&](QString& t) { return dal.geraRegistro88dNfRecebida(dia(d), t, c88d, true); });
        // Products and stock are taken once, with the last day: at 31 days, when d is 30.
        if (d == dias - 1) {
            texto([&](QString& t) { return dal.geraRegistro88e(t, c88e, true); });
            texto([&](QString& t) { return dal.geraRegistro88q(fim, t, c88q, true); });
        }
        texto([&](QString& t) { return dal.geraRegistro88t(dia(d), t, c88t, true); });
    }
    texto([&](QString& t) { return dal.geraRegistro75(inicio, fim, t, g75, true); });
    n["50 emitidas e recebidas"] = c50;
    n["54 emitidas e recebidas"] = c54;
    n["50 combustivel"] = g50;
    n["54 combustivel"] = g54;
    n["88C"] = c88c;
    n["88D"] = c88d;
    n["88E"] = c88e;
    n["88Q"] = c88q;
    n["88T"] = c88t;
    return n;
}

// A statement's rows, every value read.
int64_t linhas(VOSistema& sistema, const QString& sql)
{
    db::Recordset rs;
    // Set before Open, as ADO has it: the cursor's place can't change on an open set.
    rs.CursorLocation = db::adUseClient;
    rs.Open(sql, &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    int64_t n = 0;
    // The count goes up with each move, so a statement without rows gives 0. Reading each value
    // makes this path pay for the data as well as for the query.
    for (; !rs.Eof(); rs.MoveNext(), ++n)
        for (int c = 0; c < rs.FieldCount(); ++c)
            benchmark::DoNotOptimize(rs.Fields(c).Value());
    return n;
}

// A condition on the month for the given column. BETWEEN takes in both ends, and the upper one is
// the end of the last day, so that rows stamped with an hour on that day still count.
QString doMes(const char* coluna)
{
    return QStringLiteral("%1 BETWEEN %2 AND %3")
        .arg(QLatin1String(coluna), DialetoSql::date(dia(0)), DialetoSql::endOfDay(dia(dias - 1)));
}

// The issued invoices of model 1 with their items. The joins are inner, so an invoice whose
// customer has no address up to the state gives no row. It ends in a space because more joins or
// the WHERE are put straight after it.
const QString emitidas = QStringLiteral(
    "FROM NotaSaida N INNER JOIN Pessoa P ON P.Cd_Pessoa = N.Cd_Pessoa "
    "INNER JOIN Logradouro L ON L.Cd_Logradouro = P.Cd_Logradouro INNER JOIN Cidade C ON C.Cd_Cidade = L.Cd_Cidade "
    "INNER JOIN UF U ON U.Cd_UF = C.Cd_UF INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF AND T.Cd_Modelo = 1 "
    "INNER JOIN ItemNotaSaida I ON I.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria AND I.Cd_TipoNF = N.Cd_TipoNF "
    "AND I.No_Nota = N.No_Nota ");
// The received invoices with their items. Produto is joined here as R, which the fuel filter
// needs; the issued ones join it only where a statement asks for it.
const QString recebidas = QStringLiteral(
    "FROM NotaEntrada N INNER JOIN Pessoa P ON P.Cd_Pessoa = N.Cd_Fornecedor "
    "INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF "
    "INNER JOIN ItemNotaEntrada I ON I.Cd_PessoaUsuaria = N.Cd_PessoaUsuaria AND I.No_Entrada = N.No_Entrada "
    "INNER JOIN Produto R ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND R.Cd_Produto = I.Cd_ProdutoItem ");
// The rate a line is grouped by: the five listed situations count as 0 whatever rate the item
// holds. An item of '060' at 18 and one of '000' at 0, on the same invoice and CFOP, thus share
// one line.
const QString taxaEfetiva = QStringLiteral(
    "CASE WHEN I.No_SitTributaria IN ('010', '030', '050', '060', '070') THEN 0 ELSE I.Tx_Icms END");

// One grouped statement per record type over the month: the same lines'
// figures as the builders write them.
Contagens pelasConsultas(VOSistema& s)
{
    Contagens n;
    // An issued invoice belongs to the month by its issue date, a received one by its delivery
    // date.
    const QString mesEmitido = QStringLiteral("WHERE N.Cd_PessoaUsuaria = 1 AND ") + doMes("N.Dt_Emissao");
    const QString mesRecebido = QStringLiteral("WHERE N.Cd_PessoaUsuaria = 1 AND ") + doMes("N.Dt_Entrega");
    // Starts with AND, so it can only follow a WHERE, and reads alias R, so Produto has to be
    // among the joins.
    const QString fuel = QStringLiteral(" AND R.Fl_VendBomba <> 0 ");
    // The CASE has no ELSE: an item without ICMS adds nothing to the second sum, and a group made
    // only of such items gives Null there, not 0.
    const QString somas50 = QStringLiteral("SUM(I.Qt_Unidade * I.Vl_UnitVenda), "
                                           "SUM(CASE WHEN I.Tx_Icms > 0 THEN I.Qt_Unidade * I.Vl_UnitVenda END), "
                                           "SUM(I.Qt_Unidade * I.Vl_UnitVenda * I.Tx_Icms / 100) ");
    const QString somasRecebidas = QStringLiteral("SUM(I.Qt_UnidadeItem * I.Vl_UnitNota), "
                                                  "SUM(I.Qt_UnidadeItem * I.Vl_UnitNota * I.Tx_Icms / 100) ");
    // One row per invoice, rate and CFOP: an invoice with items at 18 and 12 under one CFOP gives
    // two. The invoice type is in the grouping because a number identifies an invoice only within
    // its type.
    const int64_t e50 = linhas(s, QStringLiteral("SELECT N.No_Nota, I.Tx_Icms, I.Cd_CfopItem, ") + somas50 + emitidas
                                      + mesEmitido + QStringLiteral(" GROUP BY N.Cd_TipoNF, N.No_Nota, I.Tx_Icms, "
                                                                    "I.Cd_CfopItem"));
    // Run twice, without a filter and for the fuel. The rate's expression appears in both SELECT
    // and GROUP BY and must be the same in each. Items without a CFOP are left out.
    const auto recebidas50 = [&](const QString& filtro) {
        return linhas(s, QStringLiteral("SELECT N.No_Entrada, %1, I.Cd_CfopItem, ").arg(taxaEfetiva) + somasRecebidas
                             + recebidas + mesRecebido + filtro
                             + QStringLiteral(" AND I.Cd_CfopItem IS NOT NULL GROUP BY N.No_Entrada, %1, I.Cd_CfopItem")
                                   .arg(taxaEfetiva));
    };
    n["50 emitidas e recebidas"] = e50 + recebidas50({});
    n["50 combustivel"] = recebidas50(fuel);
    // Only items with an earlier substitution base above 0 count, grouped without the rate: items
    // of one invoice and CFOP at two rates make one line.
    n["53"] = linhas(s, QStringLiteral("SELECT N.No_Nota, I.Cd_CfopItem, SUM(I.Vl_BaseCalculoIcmsStAnterior), "
                                       "SUM(I.Vl_IcmsStAnterior) ")
                            + emitidas + mesEmitido
                            + QStringLiteral(" AND I.Vl_BaseCalculoIcmsStAnterior > 0 "
                                             "GROUP BY N.Cd_TipoNF, N.No_Nota, I.Cd_CfopItem"));
    // The supplier's address up to the state, which record 54 asks for and 88C doesn't: a supplier
    // without an address drops out of the first only.
    const QString recebidasNoEstado =
        recebidas + QStringLiteral("INNER JOIN Logradouro L ON L.Cd_Logradouro = P.Cd_Logradouro "
                                   "INNER JOIN Cidade C ON C.Cd_Cidade = L.Cd_Cidade INNER JOIN UF U ON U.Cd_UF = C.Cd_UF ");
    // Ungrouped, a row for each item. The joins passed in have to bring alias R when the filter is
    // the fuel's.
    const auto itensRecebidos = [&](const QString& de, const QString& filtro) {
        return linhas(s, QStringLiteral("SELECT N.No_Nota, I.No_Item, I.Qt_UnidadeItem * I.Vl_UnitNota ") + de
                             + mesRecebido + filtro);
    };
    // Issued items count only when their product is of type 1; received ones have no such
    // condition.
    n["54 emitidas e recebidas"] =
        linhas(s, QStringLiteral("SELECT N.No_Nota, I.No_Item, I.Qt_Unidade * I.Vl_UnitVenda ") + emitidas
                      + QStringLiteral("INNER JOIN Produto R ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                                       "AND R.Cd_Produto = I.Cd_Produto ")
                      + mesEmitido + QStringLiteral(" AND R.No_Tipo = 1"))
        + itensRecebidos(recebidasNoEstado, {});
    n["54 combustivel"] = itensRecebidos(recebidasNoEstado, fuel);
    n["88C"] = itensRecebidos(recebidas, fuel);
    // Grouped by the rate as the item holds it, not by the effective one of record 50: two '060'
    // items at 18 and 0 are one line there and two here.
    n["88D"] = linhas(s, QStringLiteral("SELECT N.No_Entrada, I.Tx_Icms, I.Cd_CfopItem ") + recebidas + mesRecebido
                             + fuel + QStringLiteral(" GROUP BY N.No_Entrada, I.Tx_Icms, I.Cd_CfopItem"));
    n["88E"] = linhas(s, QStringLiteral("SELECT Cd_Produto, Cd_ProdutoSEF FROM Produto "
                                        "WHERE Cd_PessoaUsuaria = 1 AND Fl_VendBomba <> 0"));
    // The last ledger entry of each fuel up to the month's end. There is no lower date, so a fuel
    // that didn't move in the month still gives its row; one with no entry at all gives none.
    n["88Q"] = linhas(s, QStringLiteral("SELECT K.Cd_Produto, MAX(K.Cd_LancamentoCardex) FROM Cardex K "
                                        "INNER JOIN Produto R ON R.Cd_PessoaUsuaria = K.Cd_PessoaUsuaria "
                                        "AND R.Cd_Produto = K.Cd_Produto WHERE K.Cd_PessoaUsuaria = 1 "
                                        "AND R.Fl_VendBomba <> 0 AND K.Dt_Emissao <= %1 GROUP BY K.Cd_Produto")
                             .arg(DialetoSql::endOfDay(dia(dias - 1))));
    // The join to the items repeats an invoice for each fuel it brings; DISTINCT makes two fuels
    // on one invoice a single row. An invoice without a carrier is dropped by the inner join.
    n["88T"] = linhas(s, QStringLiteral("SELECT DISTINCT N.No_Entrada ") + recebidas
                             + QStringLiteral("INNER JOIN Pessoa F ON F.Cd_Pessoa = N.Cd_ForFrete ") + mesRecebido
                             + fuel);
    n["60M"] = linhas(s, QStringLiteral("SELECT M.No_Impressora, M.Dt_Movimento, M.Vl_GTotalFinal FROM MapaResumoECF M "
                                        "WHERE M.Cd_PessoaUsuaria = 1 AND ")
                             + doMes("M.Dt_Movimento"));
    // The coupon is matched by company, printer, number and issue date together, since its number
    // alone doesn't tell it from another printer's.
    n["60I"] = linhas(s, QStringLiteral("SELECT I.No_CupomFiscal, I.No_Item, I.Qt_Unidade * I.Vl_UnitVenda "
                                        "FROM ItemCupomFiscal I INNER JOIN CupomFiscal C "
                                        "ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora "
                                        "AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
                                        "INNER JOIN Produto R ON R.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                                        "AND R.Cd_Produto = I.Cd_Produto WHERE C.Cd_PessoaUsuaria = 1 AND R.No_Tipo = 1 AND ")
                             + doMes("C.Dt_Movimento"));
    return n;
}

// The records whose lines the statements count exactly; the others are
// printed beside theirs.
const std::vector<std::string> conferidos{"50 emitidas e recebidas", "50 combustivel", "53", "54 emitidas e recebidas",
                                          "54 combustivel", "88C", "88D", "88E", "88Q", "88T"};

// Left here for main. Each pass assigns them anew, so they hold one month's counts however many
// passes run.
Contagens dosConstrutores, dasConsultas;

void BM_DALExportacaoFiscoEstadual(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state)
        dosConstrutores = pelosConstrutores(b.dal);
}

void BM_ConsultasAgrupadas(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        // Opening and closing the connection is inside the timed loop, as part of the statements'
        // cost.
        b.sistema.AbrirConexao(QStringLiteral("Bench"));
        dasConsultas = pelasConsultas(b.sistema);
        b.sistema.FecharConexao(QStringLiteral("Bench"));
    }
}

BENCHMARK(BM_DALExportacaoFiscoEstadual)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ConsultasAgrupadas)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // Empty when the builders' benchmark didn't run, and then there is nothing to agree on.
    bool concordam = !dosConstrutores.empty();
    for (const auto& [registro, construidas] : dosConstrutores) {
        // -1 stands for a record the statements never counted. No count equals it, so a checked
        // record fails when the other benchmark was left out.
        const int64_t consultadas = dasConsultas.count(registro) ? dasConsultas.at(registro) : -1;
        const bool conferido = std::find(conferidos.begin(), conferidos.end(), registro) != conferidos.end();
        std::printf("%-26s builders %8lld  statement %8lld%s\n", registro.c_str(), static_cast<long long>(construidas),
                    static_cast<long long>(consultadas), conferido && construidas != consultadas ? "  DIFFER" : "");
        // A record outside the checked list never fails the run: 60I may show 0 beside thousands
        // of coupon items, and is printed without a mark.
        concordam &= !conferido || construidas == consultadas;
    }
    double razao = 0;
    if (relator.razao("BM_DALExportacaoFiscoEstadual", "BM_ConsultasAgrupadas", razao))
        std::printf("DALExportacaoFiscoEstadual, the month's builders / grouped statements = %.2f (target: at most 5)\n",
                    razao);
    benchmark::Shutdown();
    // The agreement goes into the exit status, together with what the reporter itself holds.
    return relator.status(concordam);
}
