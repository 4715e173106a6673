/*
 * Tests the check that compares a day's sales in the printers' daily maps with the coupons stored,
 * and the query that gives figures per printer. The check first compares totals; if they differ it
 * follows each printer's running grand total from coupon to coupon and appends numbered findings
 * to the caller's text. Each case inserts maps and coupons, calls the check, and compares both its
 * answer and the entire text. The helpers below rebuild that text, so wording, spacing and line
 * breaks must agree with it exactly.
 */
#include "CuponsDeTeste.h"

#include "DALFecDiario.h"
#include "FormatoBR.h"

#include <functional>

namespace {

using teste::Colunas;
using teste::data;
using teste::dia;

// The day as SQL text for the inserts; the calls pass the same day as data(5), and the two must
// stay in step.
const QString hoje = dia(5);
const QString cabecalho = QStringLiteral("Encontrado inconsistência entre os valores das venda no arquivo dos cupons "
                                         "fiscais e mapa resumo, conforme segue:");
// This cause goes with a negative difference, where the printer registered more than the coupons
// explain; the next one goes with a positive difference between two coupons.
const QString naoSalvo = QStringLiteral("Causa provável: O cupom foi impresso e não foi salvo no banco de dados.");
const QString excluido =
    QStringLiteral("Causa provável: O cupom foi excluído na impressora, e continua constando no banco de dados.");

// The first finding is the totals, and its difference is maps minus coupons: 60,00 and 40,00 give
// 20,00. The sentence ends with a space, which the comparison includes.
QString totais(const char* mapas, const char* cupons, const char* diferenca)
{
    return QStringLiteral("\r\r\n1) O valor das vendas esta divergente: no arquivo de mapa resumo é %1 "
                          "no arquivo de cupom fiscal é %2 diferença %3. ")
        .arg(QLatin1String(mapas), QLatin1String(cupons), QLatin1String(diferenca));
}
// The difference is the previous grand total plus this coupon's sale, minus this coupon's grand
// total: 1020 + 20 - 1060 gives -20,00. The item number continues from the totals, so the first
// break is 2.
QString entre(int item, const char* diferenca, int anterior, int cupom, int impressora, const QString& causa)
{
    return QStringLiteral("\r\r\n%1) Diferença de: %2 entre os cupons fiscais %3 e %4 da impressora %5.")
               .arg(item)
               .arg(QLatin1String(diferenca))
               .arg(anterior)
               .arg(cupom)
               .arg(impressora)
           + causa;
}
// For a first coupon the map's initial grand total takes the place of the previous coupon. The
// cause is the unsaved coupon whatever the sign: the cases below expect it for 10,00 as well as
// for -10,00.
QString primeiro(int item, const char* diferenca, int cupom, int impressora)
{
    return QStringLiteral("\r\r\n%1) Diferença de: %2 no primeiro cupom do dia (%3) da impressora %4.")
               .arg(item)
               .arg(QLatin1String(diferenca))
               .arg(cupom)
               .arg(impressora)
           + naoSalvo;
}

class DALFecDiarioSequenciaGtTest : public teste::CuponsNoBanco<DALFecDiario> {
protected:
    void dados() override { dal.ObVO().Cd_PessoaUsuaria = 1; }

    // The map's sales are final minus initial grand total, less cancellations and discounts: 1050
    // - 1000 - 1 - 5 = 44. The reduction counter is 10 plus the printer number, which venda()
    // repeats so that the coupons belong to this map.
    void mapa(int impressora, const char* gtInicial, const char* gtFinal, const char* cancelamentos = "0",
              int cupomInicial = 0, const char* descontos = "0")
    {
        inserir(QStringLiteral("MapaResumoECF"), {{"Cd_PessoaUsuaria", "1"},
                                                  {"Dt_Movimento", hoje},
                                                  {"No_Impressora", QString::number(impressora)},
                                                  {"Qt_ContReducoes", QString::number(10 + impressora)},
                                                  {"Vl_GTotalInicial", QLatin1String(gtInicial)},
                                                  {"Vl_GTotalFinal", QLatin1String(gtFinal)},
                                                  {"Vl_Cancelamentos", QLatin1String(cancelamentos)},
                                                  {"Vl_Descontos", QLatin1String(descontos)},
                                                  {"No_CupomFiscalInicial", QString::number(cupomInicial)}});
    }
    // A coupon of the printer's map, issued in the order of its number.
    void venda(int impressora, int numero, const char* total, const char* gt, const char* cancelamentos = "0",
               Colunas outras = {})
    {
        // The time is 08:00 plus the coupon number in seconds, so coupon 142 is issued at 08:02:22
        // and the order by time agrees with the order by number.
        Colunas c{{"Qt_ContReducoes", QString::number(10 + impressora)},
                  {"Hr_Emissao", QStringLiteral("'%1'").arg(QTime(8, 0).addSecs(numero).toString(Qt::ISODate))},
                  {"Vl_TotalLiquido", QLatin1String(total)},
                  {"Vl_GTotal", QLatin1String(gt)},
                  {"Vl_Cancelamentos", QLatin1String(cancelamentos)},
                  {"Vl_IssRetido", "0"},
                  {"Vl_DesAcr", "0"}};
        // The default discount is added just when the caller gives none, so the column does not
        // appear twice in the insert. The other columns listed above have no such check.
        if (std::none_of(outras.cbegin(), outras.cend(), [](const auto& o) { return o.first == "Vl_DescontoCF"; }))
            c << std::pair<QString, QString>{"Vl_DescontoCF", "0"};
        cupom(impressora, numero, hoje, c + outras);
    }
};

TEST_F(DALFecDiarioSequenciaGtTest, TotaisEQuebrasDaCadeia)
{
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        // What the text holds before the call; when the totals agree it must come back unchanged.
        QString antes;
        bool confere;
        QString depois;  // the whole text after the call
    };
    const Caso casos[] = {
        {"equal totals over breaks that cancel",
         [this] {
             // Both sides total 100, so the check ends there. The chain would show 1000 + 50 -
             // 1060 = -10 and then 1060 + 50 - 1100 = +10, but it is not walked.
             mapa(1, "1000", "1100");
             venda(1, 1, "50", "1060");
             venda(1, 2, "50", "1100");
         },
         "antes", true, "antes"},
        {"no map, no coupon", [] {}, "", true, ""},
        {"no map, coupons of 150.00",
         [this] {
             // Without a map there is no initial grand total to start from, so the totals are the
             // only finding.
             venda(1, 1, "100", "100");
             venda(1, 2, "50", "150");
         },
         "", false, cabecalho + totais("0,00", "150,00", "-150,00")},
        {"CR LF before the header after a text",
         [this] { venda(1, 1, "150", "150"); }, "antes", false,
         "antes\r\n" + cabecalho + totais("0,00", "150,00", "-150,00")},
        {"coupon 142 printed and not saved",
         [this] {
             // Coupon 141 fits: 1000 + 20 = 1020. At 143 the printer stands 20 above 1020 + 20,
             // which is the sale of the missing 142.
             mapa(1, "1000", "1060", "0", 141);
             venda(1, 141, "20", "1020");
             venda(1, 143, "20", "1060");
         },
         "", false, cabecalho + totais("60,00", "40,00", "20,00") + entre(2, "-20,00", 141, 143, 1, naoSalvo)},
        {"a coupon the printer never registered",
         [this] {
             // Coupon 2 adds 20 but the grand total stays at 1020, so the difference is positive.
             // Coupon 3 fits again, counted from the stored 1020.
             mapa(1, "1000", "1030");
             venda(1, 1, "20", "1020");
             venda(1, 2, "20", "1020");
             venda(1, 3, "10", "1030");
         },
         "", false, cabecalho + totais("30,00", "50,00", "-20,00") + entre(2, "20,00", 1, 2, 1, excluido)},
        {"a map's first coupon",
         [this] {
             mapa(1, "1000", "1030");
             venda(1, 7, "20", "1030");
         },
         "", false, cabecalho + totais("30,00", "20,00", "10,00") + primeiro(2, "-10,00", 7, 1)},
        {"a non-positive total carries into the next map; its exact negative clears it",
         [this] {
             // Printer 1's coupon 2 is off by 1010 + 0 - 1015 = -5 but has a total of 0, so it is
             // not reported. On printer 2, coupon 1 is off by +5 and reported; coupon 2 is also
             // off by +5, but the -5 carried over cancels it. Coupon 3, off by -5, is reported.
             mapa(1, "1000", "1015");
             venda(1, 1, "10", "1010");
             venda(1, 2, "0", "1015");
             mapa(2, "2000", "2030");
             venda(2, 1, "10", "2005");
             venda(2, 2, "10", "2010");
             venda(2, 3, "10", "2025");
         },
         "", false,
         cabecalho + totais("45,00", "40,00", "5,00") + primeiro(2, "5,00", 1, 2)
             + entre(3, "-5,00", 2, 3, 2, naoSalvo)},
        {"+5.00 then -5.00, both reported",
         [this] {
             // The same two differences with positive totals: nothing is carried, so the second
             // does not clear the first.
             mapa(1, "1000", "1040");
             venda(1, 1, "10", "1010");
             venda(1, 2, "10", "1015");
             venda(1, 3, "10", "1030");
         },
         "", false,
         cabecalho + totais("40,00", "30,00", "10,00") + entre(2, "5,00", 1, 2, 1, excluido)
             + entre(3, "-5,00", 2, 3, 1, naoSalvo)},
        // The grand total runs on the gross sale: 20.00 net plus 5.00 off.
        {"discounts on the map and on a coupon",
         [this] {
             // Totals agree net of discounts: 1050 - 1000 - 5 = 45 on the map and 20 + 25 = 45 on
             // the coupons.
             mapa(1, "1000", "1050", "0", 0, "5");
             venda(1, 1, "20", "1025", "0", {{"Vl_DescontoCF", "5"}});
             venda(1, 2, "25", "1050");
         },
         "antes", true, "antes"},
        // A map cancellation of 1.00 the coupons lack makes the totals differ,
        // so the chain is walked: it has no break.
        {"the chain over a discounted coupon",
         [this] {
             // With the discount added back, the chain closes: 1000 + 20 + 5 = 1025, then 1025 +
             // 25 = 1050.
             mapa(1, "1000", "1050", "1", 0, "5");
             venda(1, 1, "20", "1025", "0", {{"Vl_DescontoCF", "5"}});
             venda(1, 2, "25", "1050");
         },
         "", false, cabecalho + totais("44,00", "45,00", "-1,00")},
        {"a Null discount counts as 0",
         [this] {
             mapa(1, "1000", "1060", "0", 141);
             venda(1, 141, "20", "1020", "0", {{"Vl_DescontoCF", "Null"}});
             venda(1, 143, "20", "1060", "0", {{"Vl_DescontoCF", "Null"}});
         },
         "", false, cabecalho + totais("60,00", "40,00", "20,00") + entre(2, "-20,00", 141, 143, 1, naoSalvo)},
        // The printer holds the cancelled coupon in the next one's
        // cancellations; the point of sale soft-deletes it and its items.
        {"a coupon cancelled as the point of sale cancels it",
         [this] {
             // The map gives 1035 - 1000 - 10 = 25 and the live coupons 20 + 5 = 25, since the
             // excluded coupon 2 does not count.
             mapa(1, "1000", "1035", "10");
             venda(1, 1, "20", "1020");
             venda(1, 2, "10", "1030", "0", {{"Ic_Excluido", "1"}});
             item(1, 2, hoje, 1, 10, "1", "10", {{"Ic_Excluido", "1"}});
             venda(1, 3, "5", "1035", "10");
         },
         "", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database and reuse coupon numbers, so each starts from empty tables;
        // rows left behind would enter its totals.
        executar(QStringLiteral("DELETE FROM ItemCupomFiscal"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        executar(QStringLiteral("DELETE FROM MapaResumoECF"));
        c.preparar();
        QString texto = c.antes;
        EXPECT_EQ(dal.VerificarSequenciaDeVendasComGtEcf(data(5), texto), c.confere);
        EXPECT_EQ(texto, c.depois);
    }
}

// A printer whose stored grand totals are all wrong: every finding is
// numbered, past 255.
TEST_F(DALFecDiarioSequenciaGtTest, TrezentosAchados)
{
    // The map sells nothing while 299 coupons of 10 add up to 2.990,00. Each coupon repeats the
    // grand total 1000, so each is off by 1000 + 10 - 1000 = 10.
    mapa(1, "1000", "1000");
    for (int numero = 1; numero <= 299; ++numero)
        venda(1, numero, "10", "1000");
    QString texto;
    EXPECT_FALSE(dal.VerificarSequenciaDeVendasComGtEcf(data(5), texto));
    EXPECT_TRUE(texto.startsWith(cabecalho + totais("0,00", "2.990,00", "-2.990,00") + primeiro(2, "10,00", 1, 1)));
    // The totals take number 1, so coupon n becomes finding n + 1 and coupon 299 closes the text
    // as number 300.
    EXPECT_TRUE(texto.endsWith(entre(300, "10,00", 298, 299, 1, excluido))) << texto.right(200).toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("\r\r\n")), 300);
}

// A Null the check adds fails it through the error path, the caller's text kept.
TEST_F(DALFecDiarioSequenciaGtTest, NuloNoMapaFalhaEMantemOTexto)
{
    mapa(1, "1000", "1030");
    // Set to Null after the insert, so that the subtraction on the map's totals meets a Null and
    // must raise an error instead of counting it as 0.
    executar(QStringLiteral("UPDATE MapaResumoECF SET Vl_GTotalInicial = Null"));
    venda(1, 1, "20", "1020");
    QString texto = QStringLiteral("antes");
    const Erro e = teste::erroDe([&] { dal.VerificarSequenciaDeVendasComGtEcf(data(5), texto); });
    EXPECT_EQ(e.numero(), ErroNumero::UsoInvalidoDeNull);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALFecDiario.VerificarSequenciaDeVendasComGtEcf")));
    // Nothing may be appended before the failure: the caller sees either the full result or its
    // own text.
    EXPECT_EQ(texto, QStringLiteral("antes"));
}

// One row per printer of the record's day, cancelled coupons included; the
// cancellations are the highest stored, not a sum.
TEST_F(DALFecDiarioSequenciaGtTest, FigurasPorImpressora)
{
    // This query takes the day from the record, unlike the check above, which receives it as an
    // argument.
    dal.ObVO().Dt_FecDiario = data(5);
    EXPECT_EQ(dal.Rs_SomaVendasCFAgrupadosPorECF().RecordCount(), 0);
    // Cancellations of 5, 15 and 10 give 15, not 30. The 15 sits on the excluded coupon, which
    // shows that such coupons are read too.
    venda(1, 1, "10", "1010", "5");
    venda(1, 2, "10", "1020", "15", {{"Ic_Excluido", "1"}});
    venda(1, 3, "10", "1030", "10");
    // With a single coupon, the lowest and highest values of this printer are the same.
    venda(2, 8, "10", "2010", "1");
    // A coupon of the next day: printer 3 must not appear in the result.
    cupom(3, 1, dia(6));
    db::Recordset rs = dal.Rs_SomaVendasCFAgrupadosPorECF();
    QStringList linhas;
    for (; !rs.Eof(); rs.MoveNext())
        linhas << QStringLiteral("%1 %2-%3 %4-%5 %6")
                      .arg(rs.valor(QStringLiteral("No_Impressora")).paraLong())
                      .arg(rs.valor(QStringLiteral("MinimoDeNo_CupomFiscal")).paraLong())
                      .arg(rs.valor(QStringLiteral("MaximoDeNo_CupomFiscal")).paraLong())
                      .arg(FormatoBR::moeda(rs.valor(QStringLiteral("MinimoDeVl_GTotal")).paraCurrency()))
                      .arg(FormatoBR::moeda(rs.valor(QStringLiteral("MaximoDeVl_GTotal")).paraCurrency()))
                      .arg(FormatoBR::moeda(rs.valor(QStringLiteral("MaximoDeVl_Cancelamentos")).paraCurrency()));
    // Sorting makes the comparison independent of the order in which the printers are returned.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"1 1-3 1.010,00-1.030,00 15,00", "2 8-8 2.010,00-2.010,00 1,00"}));
}

}  // namespace
