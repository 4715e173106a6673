// The day closing's data access on a station month (30 days of 250
// dispensings, 400 coupons with 600 items, 300 receipts, two printers' maps
// and two shifts a day; 2 days of a few rows at the small size), on the
// engine the tests use (VEXO_TEST_BD).
// (1) The day's checks in the closing's order, the grand-total check on a
// day whose totals differ and the two repairs with nothing to move, beside
// the same questions as hand-written statements run straight on the
// connection: for a database of one day, and for each day of the month.
// (2) The stock recalculation of the products moved, for one day and for
// the month after a back-dated purchase of a fuel on its first day, beside a
// hand-written loop over one ordered SELECT per product with the same
// arithmetic and UPDATEs, each committed by itself (and, for information,
// in one transaction). Both paths must give the same rows and leave the
// same Cardex and Produto values; the ratios are printed.
#include "BancoDeTeste.h"
#include "CalculoDoCardex.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALFecDiario.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "PostoComCaixa.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <QVariant>

namespace {

// Days are counted from here in both parts: the month's checks step with addDays(0) to
// addDays(diasDoMes - 1), so 30 days end on 30 March 2025, and every recalculation starts on this
// day.
const QDate primeiroDia(2025, 3, 1);
const int diasDoMes = Escala::de(30, 2);

// Sets just the dispensings per day; the other sizes keep the defaults of TamanhoDoPosto.
TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.abastecimentosPorDia = Escala::de(250, 24);
    return t;
}
// Coupons, shop items and receipts shrink with the scale, while digitados stays 2 at both sizes.
TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 40);
    t.itensDeLoja = Escala::de(350, 30);
    t.recebimentos = Escala::de(300, 30);
    t.digitados = 2;
    return t;
}

// DALFecDiario and the literals of DialetoSql take a QDateTime, so each calendar day passes
// through here first.
QDateTime data(const QDate& d) { return Data::civil(d); }

// A station database of `dias` days from the first, its ledger rows' stored
// values zeroed (as rows never recalculated hold them), the first day's
// summary map of printer 1 a real off the coupons.
struct Posto {
    // Declared before sistema, so the test database is built first and destroyed last, after the
    // system whose connection was opened on it.
    teste::BancoDeTeste banco;
    VOSistema sistema;
    VOEmpresaUsuaria empresa;
    DALFecDiario dal;

    // The order matters: the system is pointed at the test database before the connection opens,
    // the schema exists before the station writes its records, and the two UPDATEs need the days
    // already written. The connection opened here is not closed again by this struct's code, as
    // every later question runs on it.
    explicit Posto(int dias)
    {
        banco.apontar(sistema);
        empresa.setCd_PessoaUsuaria(1);
        sistema.setObVOEmpresaUsuaria(&empresa);
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ConnectionDb());
        PostoComCaixa posto(sistema.ConnectionDb(), 1, tamanhoDoPosto(), tamanhoDoCaixa());
        posto.cadastrar();
        posto.escreverDias(primeiroDia, dias);
        // With zeros stored, the recalculation has rows to rewrite; had the right values been
        // there already, the walk would compare them and run hardly any UPDATE. Just Cardex is
        // reset, not the values held by Produto.
        executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 0, Vl_CustoMedio = 0, Vl_CredIcmsMedio = 0"));
        // One real more on a single map makes the first day's maps exceed its coupons by 1, which
        // sends the grand-total check down its long path. The other days and printers are left as
        // written, so in the month's run the difference arises on one day.
        executar(QStringLiteral("UPDATE MapaResumoECF SET Vl_GTotalFinal = Vl_GTotalFinal + 1 "
                                "WHERE No_Impressora = 1 AND Dt_Movimento = %1")
                     .arg(DialetoSql::date(data(primeiroDia))));
        dal.setObVOSistema(&sistema);
        dal.ObVO().Cd_PessoaUsuaria = 1;
    }
    db::Connection& conexao() { return sistema.ConnectionDb(); }
    void executar(const QString& sql) { conexao().Execute(sql); }
    // A static, read-only result on a client cursor. Callers depend on that: they take RecordCount
    // without walking the rows, jump with MoveLast, and run UPDATEs on the same connection while
    // still moving through the result.
    db::Recordset abrir(const QString& sql)
    {
        db::Recordset rs;
        rs.CursorLocation = db::adUseClient;
        rs.Open(sql, &conexao(), db::adOpenStatic, db::adLockReadOnly);
        return rs;
    }
    // Every stored running value, in ledger order, then the products'.
    QStringList estoques()
    {
        // One line of text per row, so two databases can be compared with a plain ==. The ORDER BY
        // of both queries is part of that: without it equal rows could come in another order and
        // seem different.
        QStringList r;
        for (const QString& sql : {QStringLiteral("SELECT Cd_LancamentoCardex, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio "
                                                  "FROM Cardex ORDER BY Cd_LancamentoCardex"),
                                   QStringLiteral("SELECT Cd_Produto, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio "
                                                  "FROM Produto ORDER BY Cd_Produto")})
            for (db::Recordset rs = abrir(sql); !rs.Eof(); rs.MoveNext()) {
                QStringList valores;
                for (int i = 0; i < rs.FieldCount(); ++i) {
                    const Variant v = rs.Fields(i).Value();
                    // Numbers are compared at four decimals, which hides the last-digit noise of
                    // floating point, and a null stays distinct from zero. The key is written the
                    // same way: row 7 with a stock of 12.5 starts "7.0000 12.5000".
                    valores << (v.ehNull() ? QStringLiteral("null") : QString::number(v.paraDouble(), 'f', 4));
                }
                r << valores.join(QLatin1Char(' '));
            }
        return r;
    }
};

// ---- (1) The day's checks ---------------------------------------------

// Rows found by each path, per question; the grand-total answer as a row.
std::map<std::string, long> achados;

// Takes the recordset straight from the call that opened it and keeps nothing but its row count,
// so the field values are not read here.
long contar(db::Recordset&& rs) { return rs.RecordCount(); }

// Returns one number for the whole day: the rows of all the questions added up, plus 1000000 when
// the grand totals differ. verificarDiaAMao must build the same number, so a question added to one
// of them needs its counterpart in the other.
long verificarDia(Posto& p, const QDate& dia)
{
    DALFecDiario& d = p.dal;
    const QDateTime dt = data(dia);
    // The day goes into the DAL's own object before the first call, since several of the calls
    // below receive no date.
    d.ObVO().Dt_FecDiario = dt;
    const QString texto;
    QString resultado;
    long n = 0;
    n += contar(d.RsSomaDeCupomEItens(dt));
    n += contar(d.rsCupomFiscalSemItem(dt));
    n += contar(d.RsItemNotaSaidaSemCardex(dt));
    n += contar(d.RsItemNotaEntradaSemCardex(dt));
    n += contar(d.RsItemCupomFiscalSemCardex(dt));
    n += contar(d.Rs_BaixaAbastecimentoDuplicidade(dt, texto));
    n += contar(d.Rs_ItemCupomFiscalCombustivelSemAbastecimentoCorrespondente(texto));
    n += contar(d.Rs_ProdutosVendidos(dt, texto));
    // The weight keeps this yes-or-no answer readable inside a sum of row counts: 450 rows on a
    // day with differing totals give 1000450, on a day that agrees 450. main relies on it when it
    // requires at least 1000000 for the first day.
    n += d.VerificarSequenciaDeVendasComGtEcf(dt, resultado) ? 0 : 1000000;
    n += contar(d.Rs_RecebimentosETroco(dt, texto));
    n += contar(d.Rs_RecebimentoSemCupom(dt, texto));
    n += contar(d.Rs_SomaDeRecebimentoPorCupom(dt, texto));
    n += contar(d.Rs_QuantidadeBaixaEAbastecimento(dt, texto));
    n += contar(d.Rs_TodasEntradasForamConcluidas(dt, texto));
    n += contar(d.Rs_CaixaNaoFechado(dt, texto));
    // The two repairs add nothing to the count. Their place in the sequence is kept because they
    // are part of the closing's work and so of its time.
    d.CorrigeProblemaAbastecimentoZerado();
    d.CorrigeProblemaIntervaloNosAbastecimentosDigitados();
    n += contar(d.RsBicos());
    return n;
}

// The same questions written by hand.
long verificarDiaAMao(Posto& p, const QDate& dia)
{
    // Columns holding a plain date are compared with d for equality; those that may carry a time,
    // such as Dt_Lancamento and Dt_Termino, use BETWEEN d AND fim so that the whole day is
    // covered.
    const QString d = DialetoSql::date(data(dia));
    const QString fim = DialetoSql::endOfDay(data(dia));
    // Rounding is written differently from engine to engine, so the expressions come from the
    // dialect of the engine this connection is on.
    const DialetoSql& dialeto = DialetoSql::de(p.conexao().motor());
    // An item belongs to a coupon when all four columns match. With one left out, coupons of
    // another printer or day sharing the number would join too and change the row counts.
    const QString cupomIgual = QStringLiteral("I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND I.No_Impressora = C.No_Impressora "
                                              "AND I.No_CupomFiscal = C.No_CupomFiscal AND I.Dt_Emissao = C.Dt_Emissao");
    // Coupon to link to receipt, with LEFT JOINs so that a coupon without a receipt keeps a row.
    // Its SUM is then NULL: the query comparing sums in HAVING drops it, as a comparison with NULL
    // is not true, while the query without HAVING lists it. The trailing space lets a JOIN or
    // WHERE follow directly.
    const QString recebimentos = QStringLiteral(
        "FROM CupomFiscal C LEFT JOIN RecebimentoCupom L ON L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria "
        "AND L.No_Impressora = C.No_Impressora AND L.No_CupomFiscal = C.No_CupomFiscal AND L.Dt_Emissao = C.Dt_Emissao "
        "LEFT JOIN Recebimento R ON R.Cd_PessoaUsuaria = L.Cd_PessoaUsuaria AND R.No_Recebimento = L.No_Recebimento ");
    long n = 0;
    // Runs before the questions because two of them, the dispensing used twice and the fuel item
    // without its dispensing, read the Cd_Abastecimento it clears. The IS NOT NULL condition
    // leaves a second pass over the same database with nothing to write.
    p.executar(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Abastecimento = NULL WHERE Cd_PessoaUsuaria = 1 "
                              "AND Cd_Produto > 5 AND Cd_Abastecimento IS NOT NULL AND EXISTS (SELECT 1 FROM Produto P "
                              "WHERE P.Cd_PessoaUsuaria = ItemCupomFiscal.Cd_PessoaUsuaria "
                              "AND P.Cd_Produto = ItemCupomFiscal.Cd_Produto AND P.Fl_VendBomba = 0)"));
    // The questions follow the order of the calls in verificarDia, apart from the grand totals and
    // the typed readings, which come after the loop. The query on dispensings with zero litres
    // stands for the first repair, whose rows verificarDia does not count, so the two sums agree
    // only while it finds none. Where several strings go into one arg call, they are put in
    // together, so a marker inside an inserted text would not be replaced.
    const QStringList consultas{
        QStringLiteral("SELECT I.No_CupomFiscal, SUM(%2) FROM ItemCupomFiscal I JOIN CupomFiscal C ON %3 "
                       "WHERE I.Cd_PessoaUsuaria = 1 AND I.Dt_Emissao = %1 AND I.Ic_Excluido = 0 AND C.Ic_Excluido = 0 "
                       "GROUP BY I.No_Impressora, I.No_CupomFiscal, C.Vl_TotalLiquido")
            .arg(d, dialeto.roundToEven(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"), 2), cupomIgual),
        QStringLiteral("SELECT C.No_CupomFiscal FROM CupomFiscal C LEFT JOIN ItemCupomFiscal I ON %2 AND I.Ic_Excluido = 0 "
                       "WHERE C.Cd_PessoaUsuaria = 1 AND C.Dt_Emissao = %1 AND I.No_CupomFiscal IS NULL "
                       "AND C.Vl_TotalLiquido > 0 AND C.Ic_Excluido = 0")
            .arg(d, cupomIgual),
        QStringLiteral("SELECT I.No_Item FROM ItemNotaSaida I JOIN NotaSaida N ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                       "AND N.Cd_TipoNF = I.Cd_TipoNF AND N.No_Nota = I.No_Nota WHERE I.Cd_LancamentoCardex IS NULL "
                       "AND N.Cd_PessoaUsuaria = 1 AND N.Dt_Emissao = %1 AND N.Cd_Operacao IN (10, 30)")
            .arg(d),
        QStringLiteral("SELECT I.No_Item FROM ItemNotaEntrada I JOIN NotaEntrada N ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                       "AND N.No_Entrada = I.No_Entrada WHERE I.Cd_LancamentoCardex IS NULL AND N.Cd_PessoaUsuaria = 1 "
                       "AND N.Dt_Emissao = %1 AND N.Cd_Operacao IN (10, 20)")
            .arg(d),
        QStringLiteral("SELECT No_Item FROM ItemCupomFiscal WHERE Cd_PessoaUsuaria = 1 AND Cd_LancamentoCardex IS NULL "
                       "AND Dt_Emissao = %1 AND Ic_Excluido = 0")
            .arg(d),
        QStringLiteral("SELECT Cd_Abastecimento FROM ItemCupomFiscal WHERE Cd_PessoaUsuaria = 1 AND Dt_Emissao <= %1 "
                       "AND Cd_Abastecimento IS NOT NULL AND Ic_Excluido = 0 GROUP BY Cd_Abastecimento HAVING COUNT(*) > 1")
            .arg(d),
        QStringLiteral("SELECT I.No_Item FROM ItemCupomFiscal I JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                       "AND P.Cd_Produto = I.Cd_Produto LEFT JOIN Abastecimento A ON A.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                       "AND A.Cd_Abastecimento = I.Cd_Abastecimento WHERE I.Cd_PessoaUsuaria = 1 AND I.Dt_Emissao = %1 "
                       "AND P.Fl_VendBomba <> 0 AND A.Cd_Abastecimento IS NULL AND I.Ic_Excluido = 0")
            .arg(d),
        QStringLiteral("SELECT Cd_Produto FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND Dt_Emissao = %1 GROUP BY Cd_Produto")
            .arg(d),
        QStringLiteral("SELECT C.No_CupomFiscal %2 JOIN Caixa X ON X.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria "
                       "AND X.Cd_Caixa = C.Cd_Caixa WHERE C.Cd_PessoaUsuaria = 1 AND C.Dt_Emissao = %1 AND C.Ic_Excluido = 0 "
                       "GROUP BY C.No_Impressora, C.No_CupomFiscal, C.Vl_TotalLiquido, C.Tp_Venda "
                       "HAVING %3 <> %4 AND C.Vl_TotalLiquido > 0 AND C.Tp_Venda BETWEEN 20 AND 29")
            .arg(d, recebimentos, dialeto.round(QStringLiteral("SUM(R.Vl_Recebimento)"), 4),
                 dialeto.round(QStringLiteral("C.Vl_TotalLiquido"), 4)),
        QStringLiteral("SELECT R.No_Recebimento FROM Recebimento R LEFT JOIN RecebimentoCupom L "
                       "ON L.Cd_PessoaUsuaria = R.Cd_PessoaUsuaria AND L.No_Recebimento = R.No_Recebimento "
                       "LEFT JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = L.Cd_PessoaUsuaria AND C.No_Impressora = L.No_Impressora "
                       "AND C.No_CupomFiscal = L.No_CupomFiscal AND C.Dt_Emissao = L.Dt_Emissao WHERE R.Cd_PessoaUsuaria = 1 "
                       "AND R.Dt_Lancamento BETWEEN %1 AND %2 AND R.Tp_DocDebito = 20 AND C.No_CupomFiscal IS NULL "
                       "AND R.Ic_Suprimento = 0")
            .arg(d, fim),
        QStringLiteral("SELECT C.No_CupomFiscal %2 WHERE C.Cd_PessoaUsuaria = 1 AND C.Dt_Emissao = %1 "
                       "AND C.Tp_Venda BETWEEN 20 AND 29 AND C.Ic_Excluido = 0 "
                       "GROUP BY C.No_Impressora, C.No_CupomFiscal, C.Dt_Emissao, C.Vl_TotalLiquido")
            .arg(d, recebimentos),
        QStringLiteral("SELECT I.Cd_Abastecimento FROM ItemCupomFiscal I JOIN Abastecimento A "
                       "ON A.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND A.Cd_Abastecimento = I.Cd_Abastecimento "
                       "WHERE I.Cd_PessoaUsuaria = 1 AND I.Dt_Emissao = %1 AND %2 > 1 AND I.Ic_Excluido = 0")
            .arg(d, dialeto.round(QStringLiteral("I.Qt_Unidade - A.Qt_Litros"), 3)),
        QStringLiteral("SELECT No_Entrada FROM NotaEntrada WHERE Cd_PessoaUsuaria = 1 AND Ic_Concluido = 0 "
                       "AND (Dt_Entrega = %1 OR Dt_Saida = %1)")
            .arg(d),
        QStringLiteral("SELECT Cd_Caixa FROM Caixa WHERE Cd_PessoaUsuaria = 1 AND Dt_Abertura = %1 AND Cd_Situacao <> 3")
            .arg(d),
        QStringLiteral("SELECT A.Cd_Abastecimento FROM Abastecimento A JOIN ItemCupomFiscal B "
                       "ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND B.Cd_Abastecimento = A.Cd_Abastecimento "
                       "WHERE A.Cd_PessoaUsuaria = 1 AND (A.Dt_Termino BETWEEN %1 AND %2 OR B.Dt_Emissao = %1) "
                       "AND A.Qt_Litros = 0 AND B.Qt_Unidade > 0")
            .arg(d, fim),
        QStringLiteral("SELECT Cd_Bomba FROM Bomba WHERE Cd_PessoaUsuaria = 1"),
    };
    for (const QString& sql : consultas)
        n += p.abrir(sql).RecordCount();
    // The grand totals: the maps' net sales against the coupons', then each
    // map's coupons in issue order.
    const Variant mapas = p.abrir(QStringLiteral("SELECT SUM(Vl_GTotalFinal - Vl_GTotalInicial - Vl_Cancelamentos - Vl_Descontos) "
                                                 "FROM MapaResumoECF WHERE Cd_PessoaUsuaria = 1 AND Dt_Movimento = %1")
                                      .arg(d))
                              .Fields(0)
                              .Value();
    // Coupons are picked by Dt_Movimento here, the date the maps carry, whereas the questions
    // above pick them by Dt_Emissao.
    const Variant cupons = p.abrir(QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM CupomFiscal WHERE Cd_PessoaUsuaria = 1 "
                                                  "AND Dt_Movimento = %1 AND Ic_Excluido = 0")
                                       .arg(d))
                               .Fields(0)
                               .Value();
    // SUM over no rows gives NULL, which becomes a zero Currency. A day with neither maps nor
    // coupons therefore compares 0 with 0 and counts as agreeing.
    const auto moeda = [](const Variant& v) { return v.ehNull() ? Currency() : v.paraCurrency(); };
    if (moeda(mapas) != moeda(cupons)) {
        // Same weight as in verificarDia, or the two sums could not be equal on the day whose
        // totals differ.
        n += 1000000;
        // Done only on a day that differs, once per map, with the coupons matched by printer and
        // reduction counter. The rows are fetched for the cost of fetching them: they are neither
        // examined nor added to n.
        for (db::Recordset m = p.abrir(QStringLiteral("SELECT No_Impressora, Qt_ContReducoes FROM MapaResumoECF "
                                                      "WHERE Cd_PessoaUsuaria = 1 AND Dt_Movimento = %1")
                                           .arg(d));
             !m.Eof(); m.MoveNext())
            p.abrir(QStringLiteral("SELECT Vl_TotalLiquido, Vl_GTotal, Vl_Cancelamentos FROM CupomFiscal "
                                   "WHERE Cd_PessoaUsuaria = 1 AND No_Impressora = %1 AND Qt_ContReducoes = %2 "
                                   "AND Ic_Excluido = 0 ORDER BY Dt_Emissao, Hr_Emissao, No_CupomFiscal")
                        .arg(m.valor(QStringLiteral("No_Impressora")).paraLong())
                        .arg(m.valor(QStringLiteral("Qt_ContReducoes")).paraLong()));
    }
    // The typed-reading walk: each nozzle with a typed dispensing, its
    // dispensings, its readings written back.
    for (db::Recordset b = p.abrir(QStringLiteral("SELECT DISTINCT B.Cd_Bomba, B.De_EnderecoLogicoBico FROM Bomba B "
                                                  "JOIN Abastecimento A ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria "
                                                  "AND A.De_EnderecoLogicoBico = B.De_EnderecoLogicoBico "
                                                  "WHERE B.Cd_PessoaUsuaria = 1 AND A.Tp_OrigemRegistro = 3 "
                                                  "AND A.Dt_Termino >= %1")
                                       .arg(d));
         !b.Eof(); b.MoveNext()) {
        // Bounded below by the day but not above, so the readings run to the end of the data.
        // Going through the month day by day, a nozzle's last row is thus the same each time and
        // only the number of rows before it shrinks.
        db::Recordset a = p.abrir(QStringLiteral("SELECT No_EncerranteFechamento FROM Abastecimento WHERE Cd_PessoaUsuaria = 1 "
                                                 "AND De_EnderecoLogicoBico = '%1' AND Dt_Termino >= %2 "
                                                 "ORDER BY Dt_Termino, No_Contador, Cd_Abastecimento")
                                      .arg(b.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString(), d));
        // There is a row to move to: the outer query returned this nozzle because it has a typed
        // dispensing from the day on, and this one asks for the same nozzle and dates without the
        // typed condition.
        a.MoveLast();
        // The first arg fills both places marked %1, so the two readings of the nozzle get the
        // same closing value; the second fills %2 with its code.
        p.executar(QStringLiteral("UPDATE Bomba SET No_UltEncerrante = %1, No_UltEncerranteAutomacao = %1 "
                                  "WHERE Cd_PessoaUsuaria = 1 AND Cd_Bomba = %2")
                       .arg(DialetoSql::number(a.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble()))
                       .arg(b.valor(QStringLiteral("Cd_Bomba")).paraLong()));
    }
    return n;
}

// Built at the first call and kept until the program ends. Both ways of checking share it, which
// works because their counts do not depend on which of them ran before.
Posto& umDia()
{
    static Posto p(1);
    return p;
}
Posto& mes()
{
    static Posto p(diasDoMes);
    return p;
}

// Every iteration overwrites the entry, so main compares the count of the last one.
void BM_VerificarUmDia(benchmark::State& state)
{
    for (auto _ : state)
        achados["umDia"] = verificarDia(umDia(), primeiroDia);
}
void BM_VerificarUmDiaAMao(benchmark::State& state)
{
    for (auto _ : state)
        achados["umDiaAMao"] = verificarDiaAMao(umDia(), primeiroDia);
}
// The days' numbers are added up, so the month's figure holds the million of the first day plus
// the rows of all the days. The total is stored once the last day is done.
void BM_VerificarCadaDiaDoMes(benchmark::State& state)
{
    for (auto _ : state) {
        long n = 0;
        for (int d = 0; d < diasDoMes; ++d)
            n += verificarDia(mes(), primeiroDia.addDays(d));
        achados["mes"] = n;
    }
}
void BM_VerificarCadaDiaDoMesAMao(benchmark::State& state)
{
    for (auto _ : state) {
        long n = 0;
        for (int d = 0; d < diasDoMes; ++d)
            n += verificarDiaAMao(mes(), primeiroDia.addDays(d));
        achados["mesAMao"] = n;
    }
}

// The one-day checks take their repetitions from Escala::medir. The month's are fixed at one
// iteration, since a single one already goes through every day.
BENCHMARK(BM_VerificarUmDia)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_VerificarUmDiaAMao)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_VerificarCadaDiaDoMes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VerificarCadaDiaDoMesAMao)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- (2) The stock recalculation --------------------------------------

// The values a product's walk starts from: its last ledger row before the
// day, or nothing.
CalculoDoCardex::Saldo inicio(Posto& p, const QVariant& produto, const QDate& dia)
{
    // Newest first by date and then by ledger number, cut to one row: the state just before the
    // day. Both recalculations call this, so its cost weighs equally on the two sides of the
    // ratio.
    db::Recordset rs = p.abrir(QStringLiteral("SELECT Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio FROM Cardex "
                                              "WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %1 AND Dt_Emissao < %2 "
                                              "ORDER BY Dt_Emissao DESC, Cd_LancamentoCardex DESC %3")
                                   .arg(produto.toInt())
                                   .arg(DialetoSql::date(data(dia)), DialetoSql::limit(1)));
    // A product with no earlier row starts with no stock, no cost and no credit.
    if (rs.Eof())
        return {0, 0, 0};
    return {rs.Fields(0).Value().paraSingle(), rs.Fields(1).Value().paraSingle(), rs.Fields(2).Value().paraSingle()};
}

// Copies the codes into a list, so the recalculations loop over plain values and not over a query
// on Cardex, the table they rewrite.
QList<QVariant> produtosMovidos(db::Recordset&& rs)
{
    QList<QVariant> r;
    for (; !rs.Eof(); rs.MoveNext())
        r << rs.Fields(0).Value().paraLong();
    return r;
}

// The day chooses the products: one that moved only on later days is not visited. For each, the
// starting values are read, the ledger recalculated from the day on, and the stock check run last,
// because it has to see the values just written. The text the check fills in is not read here.
void recalcularPeloDal(Posto& p, const QDate& dia)
{
    const QDateTime dt = data(dia);
    for (const QVariant& produto : produtosMovidos(p.dal.Rs_ProdutosVendidos(dt, QString()))) {
        CalculoDoCardex::Saldo s = inicio(p, produto, dia);
        p.dal.AtualizaEstoqueCardex(dt, produto.toInt(), s.estoque, s.custo, s.credito);
        QString resultado;
        p.dal.ConferirCalculoEstoque(dt, produto.toInt(), resultado, 0);
    }
}

// One ordered SELECT per product, the same arithmetic and UPDATEs, and the
// stock check's two queries.
void recalcularAMao(Posto& p, const QDate& dia, bool numaTransacao)
{
    // With numaTransacao false every UPDATE commits by itself; with true a single transaction
    // spans all the products. The statements are the same either way, so the difference in time is
    // the price of the commits.
    const QString d = DialetoSql::date(data(dia));
    if (numaTransacao)
        p.conexao().BeginTrans();
    for (const QVariant& produto : produtosMovidos(p.abrir(
             QStringLiteral("SELECT Cd_Produto FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND Dt_Emissao = %1 GROUP BY Cd_Produto")
                 .arg(d)))) {
        CalculoDoCardex::Saldo s = inicio(p, produto, dia);
        // The order by date and then ledger number is what makes the walk right: each row's stock
        // and average cost are worked out from the row before it. There is no upper date, so a
        // change on the first day carries through to the product's last row.
        for (db::Recordset rs = p.abrir(QStringLiteral("SELECT Cd_LancamentoCardex, No_Tipo, Qt_Unidade, Vl_Unitario, Tx_Icms, "
                                                       "Qt_Estoque, Vl_CustoMedio FROM Cardex WHERE Cd_PessoaUsuaria = 1 "
                                                       "AND Cd_Produto = %1 AND Dt_Emissao >= %2 "
                                                       "ORDER BY Dt_Emissao, Cd_LancamentoCardex")
                                            .arg(produto.toInt())
                                            .arg(d));
             !rs.Eof(); rs.MoveNext()) {
            // A null column enters the arithmetic as 0.
            const auto numero = [&](int i) {
                const Variant v = rs.Fields(i).Value();
                return v.ehNull() ? 0.0 : v.paraDouble();
            };
            // Computes the row from the balance carried so far, rewrites it only if the stored
            // stock or average cost differs, and carries the computed values on to the next row
            // whether or not it was rewritten. Carrying the stored ones instead would stop a
            // correction at the first row.
            const CalculoDoCardex::Linha linha =
                CalculoDoCardex::aplicar(s, static_cast<int>(numero(1)), numero(2), numero(3), numero(4));
            if (CalculoDoCardex::difere(rs.Fields(5).Value(), rs.Fields(6).Value(), linha))
                p.executar(CalculoDoCardex::sqlDaLinha(linha, 1, rs.Fields(0).Value().paraLong()));
            s = CalculoDoCardex::levar(linha);
        }
        // After the last row s is the product's current balance, so Produto is written once per
        // product, even when no ledger row changed.
        p.executar(CalculoDoCardex::sqlDoProduto(s, 1, produto.toInt()));
        // This query and the next are run for their cost, matching the check that
        // recalcularPeloDal makes for each product; their results are dropped.
        p.abrir(QStringLiteral("SELECT C.No_Tipo, P.Qt_EstoqueInicial, P.Qt_Estoque, SUM(C.Qt_Unidade) FROM Produto P "
                               "LEFT JOIN Cardex C ON C.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND C.Cd_Produto = P.Cd_Produto "
                               "WHERE P.Cd_PessoaUsuaria = 1 AND P.Cd_Produto = %1 "
                               "GROUP BY C.No_Tipo, P.Qt_EstoqueInicial, P.Qt_Estoque")
                    .arg(produto.toInt()));
        p.abrir(QStringLiteral("SELECT Qt_Estoque FROM Cardex WHERE Cd_PessoaUsuaria = 1 AND Cd_Produto = %1 "
                               "AND Dt_Emissao > %2 ORDER BY Dt_Emissao DESC, Cd_LancamentoCardex DESC %3")
                    .arg(produto.toInt())
                    .arg(d, DialetoSql::limit(1)));
    }
    if (numaTransacao)
        p.conexao().CommitTrans();
}

// A month recalculated once (quickly, in one transaction), then a purchase
// of fuel 1 dated on its first day: every later row of that fuel differs.
struct MesComCompraAtrasada : Posto {
    // Three databases are built through here, one per way of recalculating the month. All are
    // prepared by the same hand-written walk, so the measured runs start from equal rows.
    MesComCompraAtrasada() : Posto(diasDoMes)
    {
        // Has to come before the INSERT: afterwards it would work the purchase into the later rows
        // and leave the measured run little to rewrite.
        recalcularAMao(*this, primeiroDia, true);
        // Ledger number 0 puts the purchase ahead of that day's rows with higher numbers, so they
        // are recalculated after it. Its own stock and cost are stored as zero, so the row itself
        // also has to be rewritten.
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, "
                                "Nm_Doc, Qt_Unidade, Vl_Unitario, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio) "
                                "VALUES (1, 0, 1, %1, 10, 'ATRASADA', 5000, 4.1, 0, 0, 0)")
                     .arg(DialetoSql::date(data(primeiroDia))));
    }
};

// The recalculations change Cardex and Produto, so unlike the checks each path gets a database of
// its own; on a shared one the second path would find the work done.
Posto& umDiaPeloDal()
{
    static Posto p(1);
    return p;
}
Posto& umDiaAMao()
{
    static Posto p(1);
    return p;
}
MesComCompraAtrasada& mesPeloDal()
{
    static MesComCompraAtrasada p;
    return p;
}
MesComCompraAtrasada& mesAMao()
{
    static MesComCompraAtrasada p;
    return p;
}
MesComCompraAtrasada& mesAMaoNumaTransacao()
{
    static MesComCompraAtrasada p;
    return p;
}

// Each recalculation runs once: a second run would find nothing to rewrite.
void BM_RecalcularUmDia(benchmark::State& state)
{
    // Fetched before the loop, which keeps the building of the database out of the measured time.
    // The other recalculations do the same.
    Posto& p = umDiaPeloDal();
    for (auto _ : state)
        recalcularPeloDal(p, primeiroDia);
}
void BM_RecalcularUmDiaAMao(benchmark::State& state)
{
    Posto& p = umDiaAMao();
    for (auto _ : state)
        recalcularAMao(p, primeiroDia, false);
}
void BM_RecalcularOMes(benchmark::State& state)
{
    Posto& p = mesPeloDal();
    for (auto _ : state)
        recalcularPeloDal(p, primeiroDia);
}
void BM_RecalcularOMesAMao(benchmark::State& state)
{
    Posto& p = mesAMao();
    for (auto _ : state)
        recalcularAMao(p, primeiroDia, false);
}
void BM_RecalcularOMesAMaoNumaTransacao(benchmark::State& state)
{
    Posto& p = mesAMaoNumaTransacao();
    for (auto _ : state)
        recalcularAMao(p, primeiroDia, true);
}

// The single iteration is a requirement here, not a saving: these databases are not put back to
// their starting state between iterations.
BENCHMARK(BM_RecalcularUmDia)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RecalcularUmDiaAMao)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RecalcularOMes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RecalcularOMesAMao)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RecalcularOMesAMaoNumaTransacao)->Unit(benchmark::kMillisecond)->Iterations(1);

// Compares what the paths left behind, so it must run after the benchmarks. The last condition
// builds a fresh day that was not recalculated and requires the result to differ from it;
// otherwise two paths that wrote nothing would pass as agreeing. Being last, it costs that extra
// database only when the other comparisons hold.
bool recalculosConcordam()
{
    const QStringList dia = umDiaPeloDal().estoques();
    const QStringList doMes = mesPeloDal().estoques();
    const bool concordam = dia == umDiaAMao().estoques() && doMes == mesAMao().estoques()
                           && doMes == mesAMaoNumaTransacao().estoques() && dia != Posto(1).estoques();
    if (!concordam)
        std::printf("The recalculations leave different Cardex or Produto values\n");
    return concordam;
}

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    // Fills achados and recalculates the databases, both of which the comparisons below read.
    relator.executar(argc, argv);
    // A benchmark that did not run leaves its count at 0, so without the one-day checks the last
    // condition fails and 0 == 0 is not taken for agreement. That condition also proves that the
    // grand-total difference was found.
    bool concordam = achados["umDia"] == achados["umDiaAMao"] && achados["mes"] == achados["mesAMao"]
                     && achados["umDia"] >= 1000000;
    if (!concordam)
        std::printf("The checks disagree: one day %ld / %ld, the month %ld / %ld\n", achados["umDia"],
                    achados["umDiaAMao"], achados["mes"], achados["mesAMao"]);
    // The call stands on the left of && so that it runs, and prints its own message, even when the
    // checks have already disagreed.
    concordam = recalculosConcordam() && concordam;
    // First the DAL's path, then the hand-written one it is divided by. BM_RecalcularOMes appears
    // twice, against separate commits and against the single transaction.
    const std::pair<const char*, const char*> pares[] = {
        {"BM_VerificarUmDia", "BM_VerificarUmDiaAMao"},
        {"BM_VerificarCadaDiaDoMes", "BM_VerificarCadaDiaDoMesAMao"},
        {"BM_RecalcularUmDia", "BM_RecalcularUmDiaAMao"},
        {"BM_RecalcularOMes", "BM_RecalcularOMesAMao"},
        {"BM_RecalcularOMes", "BM_RecalcularOMesAMaoNumaTransacao"},
    };
    for (const auto& [nosso, base] : pares) {
        double razao = 0;
        // A pair for which razao answers false gets no line. Adding 3 skips the "BM_" of the
        // names, so "BM_VerificarUmDia" prints as "VerificarUmDia"; names added to the table need
        // that prefix.
        if (relator.razao(nosso, base, razao))
            std::printf("%s / %s = %.2f (target: at most 2)\n", nosso + 3, base + 3, razao);
    }
    benchmark::Shutdown();
    // The status receives the agreement of the rows; the target of 2 is printed above but not
    // tested in this function.
    return relator.status(concordam);
}
