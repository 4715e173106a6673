// The summary map of one printer's day of 2,000 coupons (50 at the small
// size) with 3 items each,
// on SQLite: the day totals and the sale per ICMS rate through
// DALMapaResumoECF (the exempt totals rewritten, then one query for the day
// and one per rate), beside the same totals read by one hand-written query
// over the same rows. Prints the ratio of the two. The final discounts are
// spread before timing starts, as the map's builder does first.
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Currency.h"
#include "DALMapaResumoECF.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Data.h"
#include "Recordset.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int cupons = Escala::de(2000, 50);
// Midnight, because the coupons are matched with the day by equality: preencher writes
// Dt_Movimento from this value with no time of day, and the hand-written query asks for the same
// text.
const QDateTime dia = Data::civil(QDate(2009, 3, 10), QTime(0, 0));
// Each text is used as it stands in three places: the SQL value of Tx_Icms, the number handed to
// the data layer and the end of a column name (V25, V17, V12, V0). A rate such as 8.5 would give a
// column name that SQL can't read.
const char* const aliquotas[] = {"25", "17", "12", "0"};

// The day's rows, written once: every coupon with three items of rotating
// products, rates and tax codes, a discount on every tenth coupon, a
// surcharge on every seventh; a few cancelled items.
void preencher(VOSistema& sistema)
{
    db::Connection& c = sistema.ConnectionDb();
    // One transaction for the 8,000 coupon and item inserts of the full size. Outside it SQLite
    // would commit each statement by itself, with a disk write for each.
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo) VALUES "
                             "(1, 1, 'GASOLINA', 1), (1, 2, 'AGUA', 1), (1, 3, 'LAVAGEM', 2)"));
    const QString data = DALModulo::DateSemHoraToSql(dia);
    for (int n = 1; n <= cupons; ++n) {
        // The sign decides the total a coupon goes to in BM_ConsultaUnica: positive values add up
        // in De, negative ones in Ac with the sign turned. With 50 coupons, 7 are negative and 43
        // positive, so Ac is 3.50 and De 43.00.
        const QString desAcr = n % 7 == 0 ? QStringLiteral("-0.50") : QStringLiteral("1.00");
        const QString desconto = n % 10 == 0 ? QStringLiteral("2.00") : QStringLiteral("0");
        // The first arg fills %1 with the number; the second fills %2 to %5 in one pass, and %2
        // stands twice, so issue and movement dates are equal. Vl_GTotal grows by 40 a coupon,
        // from 10040 for the first, which makes its lowest and highest values differ.
        c.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "Dt_Emissao, Dt_Movimento, Vl_GTotal, Vl_Cancelamentos, Vl_DesAcr, Vl_SubTrib, "
                                 "Vl_TotSer, Vl_DescontoCF, Vl_TotalLiquido) VALUES (1, 1, %1, %2, %2, %3, 1.00, %4, "
                                 "5.00, 3.00, %5, 40.00)")
                      .arg(n)
                      .arg(data, QString::number(10000 + n * 40), desAcr, desconto));
        for (int i = 1; i <= 3; ++i) {
            // The three items of a coupon take three different rates and the fourth is left out.
            // Coupon 1 gives k = 2, 3, 0, so rates 12, 0 and 25; coupon 2 gives 3, 0, 1, so 0, 25
            // and 17.
            const int k = (n + i) % 4;
            // Each arg fills the lowest placeholder left, so the calls must stay in the order of
            // %1 to %10. Item 2 of coupons 50, 100 and so on is cancelled: one item at the small
            // size, 40 at the full one. Those coupons also carry a discount, being multiples of
            // 10.
            c.Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                     "No_CupomFiscal, Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, "
                                     "Tx_Icms, No_TribIcms, No_SitTributaria, Ic_Excluido) "
                                     "VALUES (1, 1, %1, %2, %3, %4, %5, %6, %7, '%8', '%9', %10)")
                          .arg(n)
                          .arg(data)
                          .arg(i)
                          .arg(i)
                          .arg(1.5 + k * 0.75)
                          .arg(QString::number(2.49 + k))
                          .arg(QLatin1String(aliquotas[k]))
                          .arg(k == 0 ? 6 : 0)
                          .arg(k == 3 ? QStringLiteral("040") : QStringLiteral("000"))
                          .arg(n % 50 == 0 && i == 2 ? 1 : 0));
        }
    }
    c.CommitTrans();
}

// Sets the connection and the database up once for both benchmarks.
struct Banco {
    // Declared first so that it is destroyed last: the folder with the database file is removed
    // after the system that opened it is gone.
    QTemporaryDir pasta;
    // Stands before dal, which keeps working with this object through the pointer given in the
    // constructor, so it must be destroyed after it.
    VOSistema sistema;
    DALMapaResumoECF dal;

    Banco()
    {
        sistema.Cd_BD = BancoDadosAcess1997;
        sistema.Provider = QStringLiteral("SQLite");
        sistema.ServidorBd = pasta.path() + QStringLiteral("/mapa.db");
        db::Connection::criarBancoSQLite(sistema.ServidorBd);
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ConnectionDb());
        preencher(sistema);
        dal.setObVOSistema(&sistema);
        // The timed calls pass no company, printer or day, so they are given here, once, before
        // the first query.
        VOMapaResumoECF& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = 1;
        vo.Dt_Movimento = dia;
        db::Recordset rs = dal.rsCupomFiscaisComDescontoFinalCupom();
        for (; !rs.Eof(); rs.MoveNext()) {
            const double desconto = rs.valor(QStringLiteral("Vl_DescontoCF")).paraDouble();
            const double liquido = rs.valor(QStringLiteral("Vl_TotalLiquido")).paraDouble();
            // The last argument is the discount as a share of the value before it: 2.00 off a net
            // 40.00 gives 2 / 42, about 0.0476. The net value must not include the discount, or
            // the share comes out too small.
            dal.RatearDescontoFinalCupom(1, 1, rs.valor(QStringLiteral("No_CupomFiscal")).paraLong(), dia,
                                         desconto / (liquido + desconto));
        }
        // Follows the spreading, which covers only the coupons with a discount. A null
        // Vl_AltFinalCupom would make price less discount null in BM_ConsultaUnica, and SUM would
        // leave that item out of its rate's sale.
        dal.ZerarDescontoFinalCupomNulo(1, dia);
    }
};

Banco& banco()
{
    // Built at the first call. Both benchmarks call banco() before their timed loop, so creating
    // and filling the database counts in neither time.
    static Banco b;
    return b;
}

// What both paths must agree on: the day's net sale at 17% and its
// discounts, in ten-thousandths.
std::map<std::string, int64_t> resultado;

void BM_DALMapaResumoECF(benchmark::State& state)
{
    DALMapaResumoECF& dal = banco().dal;
    for (auto _ : state) {
        db::Recordset rs = dal.Rs_SomaVendasCFAgrupadosPorECF();
        // Every column is read, here and in the other path, and DoNotOptimize keeps the compiler
        // from dropping reads whose values go unused.
        for (int i = 0; i < rs.FieldCount(); ++i)
            benchmark::DoNotOptimize(rs.Fields(i).Value());
        Currency venda17;
        // One query per rate, four a round. Only the 17% sale is kept for the comparison in main.
        for (const char* aliquota : aliquotas) {
            const Currency venda = dal.ConsultaVendaParaAliquota(Currency::deTextoSql(QLatin1String(aliquota)));
            if (QLatin1String(aliquota) == QLatin1String("17"))
                venda17 = venda;
        }
        resultado["dal17"] = venda17.unidades();
        resultado["dalDescontos"] = rs.valor(QStringLiteral("Vl_DescontoFinalCupom")).paraCurrency().unidades();
    }
}

// The same totals of the same rows in one query: one pass over the day's
// coupons and one over their live items, the per-rate sales as conditional
// sums.
void BM_ConsultaUnica(benchmark::State& state)
{
    VOSistema& sistema = banco().sistema;
    const QString data = DALModulo::DateSemHoraToSql(dia);
    const DialetoSql& d = DialetoSql::de(sistema.ConnectionDb().motor());
    // Each item is rounded before the sum, not the sum after it. At k = 1 an undiscounted item is
    // 2.25 x 3.49 = 7.8525, so 7.85; three of them make 23.55, while rounding their total would
    // give 23.56.
    const QString liquido = d.roundToEven(QStringLiteral("I.Qt_Unidade * (I.Vl_UnitVenda - I.Vl_AltFinalCupom)"), 2);
    QString porAliquota;
    // The two-text arg puts the rate into both the condition and the column name. With no ELSE,
    // items of other rates give null, which SUM skips. The trailing comma joins the list to the
    // column that follows %2 in the query.
    for (const char* aliquota : aliquotas)
        porAliquota += QStringLiteral("SUM(CASE WHEN ROUND(I.Tx_Icms, 2) = %1 THEN %2 END) AS V%1, ")
                           .arg(QLatin1String(aliquota), liquido);
    // Coupons and items are totalled in separate subqueries of one row each, then set side by
    // side. Joining the items straight to the coupons would count each coupon's values three
    // times, once per item. The discount DF, unlike the sales, is rounded once, after its sum.
    const QString sql = QStringLiteral(
                            "SELECT * FROM\n"
                            "(SELECT C.No_Impressora, MIN(C.No_CupomFiscal) AS Mi, MAX(C.No_CupomFiscal) AS Ma,\n"
                            "        MIN(C.Vl_GTotal) AS GMi, MAX(C.Vl_GTotal) AS GMa, MAX(C.Vl_Cancelamentos) AS Ca,\n"
                            "        SUM(CASE WHEN C.Ic_Excluido = 0 THEN C.Vl_SubTrib END) AS ST,\n"
                            "        SUM(C.Vl_DescontoCF) AS DCF,\n"
                            "        SUM(CASE WHEN C.Ic_Excluido = 0 THEN C.Vl_TotSer END) AS Se,\n"
                            "        SUM(C.Vl_DesAcr) AS DA, SUM(CASE WHEN C.Vl_DesAcr > 0 THEN C.Vl_DesAcr END) AS De,\n"
                            "        -SUM(CASE WHEN C.Vl_DesAcr < 0 THEN C.Vl_DesAcr END) AS Ac\n"
                            " FROM   CupomFiscal C\n"
                            " WHERE  C.Cd_PessoaUsuaria = 1 AND C.No_Impressora = 1 AND C.Dt_Movimento = %1\n"
                            " GROUP BY C.No_Impressora) Cupons,\n"
                            "(SELECT %2\n"
                            "        SUM(CASE WHEN I.No_SitTributaria = '040' AND P.No_Tipo = 1\n"
                            "                 THEN %3 END) AS Isentas,\n"
                            "        %4 AS DF\n"
                            " FROM   ItemCupomFiscal I\n"
                            "        JOIN CupomFiscal K ON K.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\n"
                            "         AND K.No_Impressora = I.No_Impressora AND K.No_CupomFiscal = I.No_CupomFiscal\n"
                            "         AND K.Dt_Emissao = I.Dt_Emissao\n"
                            "        LEFT JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\n"
                            "         AND P.Cd_Produto = I.Cd_Produto\n"
                            " WHERE  K.Cd_PessoaUsuaria = 1 AND K.No_Impressora = 1 AND K.Dt_Movimento = %1\n"
                            "   AND  I.Ic_Excluido = 0 AND K.Ic_Excluido = 0) Itens")
                            .arg(data, porAliquota, d.roundToEven(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"), 2),
                                 d.roundToEven(QStringLiteral("SUM(I.Qt_Unidade * I.Vl_AltFinalCupom)"), 2));
    // The SQL text is built before the loop, so a round times only the opening of the query and
    // the reading of its row.
    for (auto _ : state) {
        db::Recordset rs;
        rs.Open(sql, &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        for (int i = 0; i < rs.FieldCount(); ++i)
            benchmark::DoNotOptimize(rs.Fields(i).Value());
        resultado["sql17"] = rs.valor(QStringLiteral("V17")).paraCurrency().unidades();
        resultado["sqlDescontos"] = rs.valor(QStringLiteral("DF")).paraCurrency().unidades();
    }
}

BENCHMARK(BM_DALMapaResumoECF)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ConsultaUnica)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // Whole ten-thousandths are compared, so no tolerance is needed. A name that no benchmark
    // wrote reads as 0, so a path that ran alone disagrees with the other's zeros.
    const bool concordam =
        resultado["dal17"] == resultado["sql17"] && resultado["dalDescontos"] == resultado["sqlDescontos"];
    if (!concordam)
        std::printf("The two paths disagree on the day's totals\n");
    double razao = 0;
    if (relator.razao("BM_DALMapaResumoECF", "BM_ConsultaUnica", razao))
        std::printf("DALMapaResumoECF / one query = %.2f (target: at most 3)\n", razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
