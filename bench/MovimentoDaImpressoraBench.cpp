// The printer-movement coupons and items of a month of 30,000 coupons (60 at
// the small size) with three items each, on SQLite: records R04 and R05
// through DALExportacaoFiscoEstadual, beside one hand-written query over the
// same rows whose lines are formatted by hand. Both must give the same text;
// prints the ratio of the two.
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALExportacaoFiscoEstadual.h"
#include "DALModulo.h"
#include "Data.h"
#include "Recordset.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

// Both sizes are multiples of 30, so n % 30 in preencher gives every day the same number of
// coupons: 1000 at the full size, 2 at the small one.
const int cupons = Escala::de(30000, 60);
const QDateTime inicio = Data::civil(QDate(2009, 4, 1), QTime(0, 0));
// Midnight at the start of the 30th still takes in that day's coupons, because preencher stores
// dates without a time. The hand-written query ends at 23:59:59 and finds the same rows.
const QDateTime fim = Data::civil(QDate(2009, 4, 30), QTime(0, 0));
const QString serie = QStringLiteral("BE0910101000112233");
const QString modelo = QStringLiteral("MP-2100 TH FI");

// A thousand coupons a day, each with three items of rotating products and
// quantities; every amount has few enough decimals for plain rounding.
void preencher(VOSistema& sistema)
{
    db::Connection& c = sistema.ConnectionDb();
    // One transaction holds all the inserts, 120,000 coupon and item rows at the full size.
    // Without it SQLite would commit each statement by itself and the filling would take far
    // longer.
    c.BeginTrans();
    c.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = 5 WHERE Cd_PessoaUsuaria = 1"));
    // The last two columns differ between the products so that both outcomes of the closing
    // letters of an R05 line occur: product 1 gives T and T, product 2 A and P, product 3 A and T.
    c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_Unidade, No_Tipo, "
                             "No_CalculoValorTotal, No_TipoProducao) VALUES "
                             "(1, 1, 'GASOLINA COMUM', 'L', 1, 2, 2), (1, 2, 'AGUA MINERAL', 'UN', 1, 1, 1), "
                             "(1, 3, 'OLEO 1L', 'UN', 1, 1, 2)"));
    // Both arrays share the index k, and product k + 1 goes with them: product 3 is sold as 10.5
    // at 4.20, which makes 44.10.
    const char* const quantidades[] = {"1", "2", "10.5"};
    const char* const precos[] = {"2.50", "3.00", "4.20"};
    for (int n = 1; n <= cupons; ++n) {
        // The remainder runs from 0 to 29, so the dates stay within 1 to 30 April: coupon 1 falls
        // on the 2nd, coupon 30 on the 1st.
        const QString dia = DALModulo::DateSemHoraToSql(inicio.addDays(n % 30));
        c.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                 "No_ContadorCupomFiscal, Dt_Emissao, Dt_Movimento, Vl_Total, Vl_DesAcr, "
                                 "Vl_TotalLiquido, Ic_Excluido) VALUES (1, 1, %1, %1, %2, %2, 40, 0, 40, 0)")
                      .arg(n)
                      .arg(dia));
        for (int i = 1; i <= 3; ++i) {
            // Three consecutive values of n + i give three different remainders, so a coupon never
            // repeats a product. Coupon 1 gets k = 2, 0, 1, that is products 3, 1 and 2.
            const int k = (n + i) % 3;
            c.Execute(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                     "No_CupomFiscal, Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitTabela, "
                                     "Vl_UnitVenda, Vl_AltAut, Vl_AltDig, Tx_Icms, No_SitTributaria, Ic_Excluido) "
                                     "VALUES (1, 1, %1, %2, %3, %4, %5, %6, %6, 0, 0, 18, '000', 0)")
                          .arg(n)
                          .arg(dia)
                          .arg(i)
                          .arg(k + 1)
                          .arg(QLatin1String(quantidades[k]), QLatin1String(precos[k])));
        }
    }
    c.CommitTrans();
}

// The order of the members matters. Members are destroyed in reverse, so the temporary folder,
// declared first, is removed only after sistema is gone, and dal, which was given a pointer to
// sistema, goes before it.
struct Banco {
    QTemporaryDir pasta;
    VOSistema sistema;
    VOEmpresaUsuaria empresa;
    VOECF ecf;
    DALExportacaoFiscoEstadual dal;

    Banco()
    {
        sistema.Cd_BD = BancoDadosAcess1997;
        sistema.Provider = QStringLiteral("SQLite");
        sistema.ServidorBd = pasta.path() + QStringLiteral("/movimento.db");
        // The steps build on each other: the database file, then the connection to it, then the
        // tables, and only then the rows.
        db::Connection::criarBancoSQLite(sistema.ServidorBd);
        empresa.setCd_PessoaUsuaria(1);
        sistema.setObVOEmpresaUsuaria(&empresa);
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ConnectionDb());
        preencher(sistema);
        // The first totalizer is ICMS at 18, the Tx_Icms that preencher gives every item. The
        // hand-made R05 line has 01T1800 written into it for this setting, so a change here or in
        // the items must be made there too.
        ecf.Tp_T01 = No_TotalizadorECFIcms;
        ecf.Al_T01 = Currency::deInteiro(18);
        dal.setObVOSistema(&sistema);
    }
};

Banco& banco()
{
    // Built on the first call, by whichever benchmark runs first. Both call it before their timed
    // loop, so the filling is not measured.
    static Banco b;
    return b;
}

// Each path leaves the text of its last iteration here, and main compares the two after the run.
QString textoDal;
QString textoManual;

void BM_DALExportacaoFiscoEstadual(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        QString r04, r05;
        // The texts and counters start afresh in each iteration, so one run adds nothing to the
        // next.
        int32_t n04 = 0, n05 = 0;
        b.dal.geraRegistroR04(r04, 1, inicio, fim, serie, QStringLiteral("A"), modelo, 1, n04);
        b.dal.geraRegistroR05(r05, b.ecf, 1, inicio, fim, serie, QStringLiteral("A"), modelo, 1, n05);
        textoDal = r04 + QStringLiteral("\r\n") + r05;
        benchmark::DoNotOptimize(textoDal);
    }
}

long long arredondado(double v)
{
    // Amounts scaled to whole units can land a hair beside the integer in binary floating point.
    // Rounding to the nearest keeps 10.5 * 4.20 * 100 at 4410, where truncation could lose a unit.
    return std::llround(v);
}

// One query of the items with their coupon and product; a coupon's line is
// written when its first item comes, each item's line as it comes.
void BM_ConsultaUnica(benchmark::State& state)
{
    VOSistema& sistema = banco().sistema;
    // The sort by coupon and then item is what the loop relies on: item 1 arrives first and opens
    // its coupon. The join on Dt_Emissao as well as the number ties items to the coupon of the
    // same date.
    const QString sql = QStringLiteral(
                            "SELECT A.No_CupomFiscal, A.No_ContadorCupomFiscal, A.Dt_Emissao, A.Vl_Total,\n"
                            "       A.Vl_TotalLiquido, B.No_Item, B.Cd_Produto, E.Nm_Produto, E.Cd_Unidade,\n"
                            "       B.Qt_Unidade, B.Vl_UnitTabela, B.Vl_UnitVenda, E.No_CalculoValorTotal,\n"
                            "       E.No_TipoProducao\n"
                            "FROM   CupomFiscal A\n"
                            "       JOIN ItemCupomFiscal B ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\n"
                            "        AND B.No_Impressora = A.No_Impressora AND B.No_CupomFiscal = A.No_CupomFiscal\n"
                            "        AND B.Dt_Emissao = A.Dt_Emissao\n"
                            "       JOIN Produto E ON E.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\n"
                            "        AND E.Cd_Produto = B.Cd_Produto\n"
                            "WHERE  A.Cd_PessoaUsuaria = 1 AND A.No_Impressora = 1\n"
                            "  AND  A.Dt_Movimento BETWEEN %1 AND '2009-04-30 23:59:59'\n"
                            "ORDER BY A.No_CupomFiscal, B.No_Item")
                            .arg(DALModulo::DateSemHoraToSql(inicio));
    // The serial number is padded from 18 to 20 characters and the model from 13 to 20, with the
    // letter A between them that the other path passes as an argument.
    const QByteArray inicioDaLinha = QStringLiteral("%1%2A%3").arg(serie.leftJustified(20), QString(),
                                                                    modelo.leftJustified(20)).toLatin1();
    const QByteArray zeros(33, '0');
    for (auto _ : state) {
        db::Recordset rs;
        rs.Open(sql, &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QByteArray r04, r05;
        char linha[300];
        for (; !rs.Eof(); rs.MoveNext()) {
            const int coo = rs.Fields(0).Value().paraLong();
            const int ccf = rs.Fields(1).Value().paraLong();
            const double quantidade = rs.Fields(9).Value().paraDouble();
            const double venda = rs.Fields(11).Value().paraDouble();
            // Item 1 stands for the start of a coupon, which holds because preencher numbers the
            // items of every coupon from 1.
            if (rs.Fields(5).Value().paraLong() == 1) {
                // Money goes out in hundredths on 14 digits: 40 becomes 00000000004000. The
                // counter comes before the coupon number here, while the R05 line has them the
                // other way round. The temporaries behind constData and qPrintable live until the
                // end of the whole call, so their pointers hold while it formats.
                std::snprintf(linha, sizeof linha, "R04%s01%06d%06d%s%014lld%sV%sV%014lldN%sD%40s%s",
                              inicioDaLinha.constData(), ccf, coo,
                              qPrintable(rs.Fields(2).Value().paraData().toString(QStringLiteral("yyyyMMdd"))),
                              arredondado(rs.Fields(3).Value().paraDouble() * 100), zeros.left(13).constData(),
                              zeros.left(13).constData(), arredondado(rs.Fields(4).Value().paraDouble() * 100),
                              zeros.left(13).constData(), "", zeros.left(14).constData());
                if (!r04.isEmpty())
                    r04 += "\r\n";
                r04 += linha;
            }
            // Quantity and unit price go out in thousandths, the item's total in hundredths: 10.5
            // at 4.20 gives 0010500, 00004200 and 00000000004410. The line takes 268 characters,
            // within the buffer of 300, as long as the product name fits its 100; that width is a
            // minimum and does not cut a longer name.
            std::snprintf(linha, sizeof linha,
                          "R05%s01%06d%06d%03d%-14d%-100s%07lld%-3s%08lld%s%s%014lld01T1800N%s%c%c33",
                          inicioDaLinha.constData(), coo, ccf, rs.Fields(5).Value().paraLong(),
                          rs.Fields(6).Value().paraLong(), qPrintable(rs.Fields(7).Value().paraString()),
                          arredondado(quantidade * 1000), qPrintable(rs.Fields(8).Value().paraString()),
                          arredondado(rs.Fields(10).Value().paraDouble() * 1000), zeros.left(8).constData(),
                          zeros.left(8).constData(), arredondado(quantidade * venda * 100), zeros.constData(),
                          rs.Fields(12).Value().paraLong() == 1 ? 'A' : 'T',
                          rs.Fields(13).Value().paraLong() == 1 ? 'P' : 'T');
            if (!r05.isEmpty())
                r05 += "\r\n";
            r05 += linha;
        }
        // The bytes are read back as Latin-1 while qPrintable yields the local 8-bit encoding, so
        // product names in the test data need to stay plain ASCII.
        textoManual = QString::fromLatin1(r04 + "\r\n" + r05);
        benchmark::DoNotOptimize(textoManual);
    }
}

BENCHMARK(BM_DALExportacaoFiscoEstadual)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ConsultaUnica)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // Two empty texts would be equal, so the first test keeps a run in which neither benchmark was
    // executed from counting as agreement.
    const bool concordam = !textoDal.isEmpty() && textoDal == textoManual;
    if (!concordam) {
        const QStringList a = textoDal.split(QStringLiteral("\r\n"));
        const QStringList b = textoManual.split(QStringLiteral("\r\n"));
        // Stops at the first differing line. When one text is merely longer, no pair is printed,
        // but concordam stays false.
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                std::printf("The two paths disagree on the lines:\n%s\n%s\n", qPrintable(a[i]), qPrintable(b[i]));
                break;
            }
    }
    double razao = 0;
    // The names must match the registered benchmark functions. The target is only part of the
    // printed text; what status receives is the agreement of the two texts.
    if (relator.razao("BM_DALExportacaoFiscoEstadual", "BM_ConsultaUnica", razao))
        std::printf("DALExportacaoFiscoEstadual R04+R05 / one query = %.2f (target: at most 3)\n", razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
