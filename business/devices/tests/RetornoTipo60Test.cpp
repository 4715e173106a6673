/*
 * Checks the reader of the printer's type 60 report, which turns label-and-dots lines into a
 * master record or into one analytic row per totaliser. The helpers build lines whose values end
 * at the columns the reader expects, so the tests depend on those columns as much as on the
 * labels. The master fills a single object; the analytic report reuses one object and calls back
 * for each row, which analitico copies into a list. Both need a valid emission date.
 */
#include "Currency.h"
#include "Data.h"
#include "ErroLancado.h"
#include "LeitorRegistro60.h"
#include "VOECFRegistro60Analitico.h"
#include "VOECFRegistro60Mestre.h"

#include <gtest/gtest.h>
#include <vector>

using namespace teste;

namespace {

// A report line: the label, dots, and the value ending at the column.
QString linha(const QString& rotulo, const QString& valor, int colunaFinal)
{
    // For the emission date this gives 52 - 10 - 15 - 1 = 26 dots, so the line is 52 characters
    // long. A label too long for the column gets no dots and pushes the value to the right.
    const qsizetype pontos = colunaFinal - valor.size() - rotulo.size() - 1;
    return rotulo + u' ' + QString(qMax<qsizetype>(0, pontos), u'.') + valor;
}

QString valor(const QString& rotulo, const char* quinzeDigitos)
{
    return linha(rotulo, QString::fromLatin1(quinzeDigitos), 53);
}

const QString emissao = linha(QStringLiteral("Data de emissão"), QStringLiteral("01/03/2024"), 52);

Currency centavos(int64_t c)
{
    // Currency units are hundredths of a centavo here, so centavos(250) passes 25000.
    return Currency::deUnidades(c * 100);
}

struct CasoMestre {
    const char* nome;
    QStringList linhas;
    bool lido;
    int32_t cooInicial, cooFinal, reducoes;
    // Not printed in the report: it is the final total less the gross sale, 2000000 - 54321 =
    // 1945679 centavos in the first case. A missing line counts as zero, so without the total it
    // becomes -54321.
    int64_t gtInicial;
    int64_t gtFinal;
};

TEST(RetornoTipo60, MestreLidoDasColunasDeCadaRotulo)
{
    const QString coo9 = QString(9, u' ');
    // Punctuation is dropped, so "1.234,56" is 123456 centavos. Blank COO numbers read as 0, and
    // so does an initial COO with letters, unlike the final COO, which raises an error in a later
    // test. When a label repeats, the last line wins.
    const std::vector<CasoMestre> casos = {
        {"completo",
         {emissao, linha("Número do equipamento", "0001", 52), linha("Modelo do documento", "2D  ", 52),
          linha("COO inicial", "000000012", 52), linha("COO final", "000000034", 52),
          linha("Contador de reduções", "0007", 52), linha("Reinicio de operação", "0002", 52),
          valor("Venda Bruta", "000000000054321"), valor("Totalizador geral", "000000002000000")},
         true, 12, 34, 7, 1945679, 2000000},
        {"sem venda bruta", {emissao, valor("Totalizador geral", "000000002000000")}, true, 0, 0, 0, 2000000,
         2000000},
        {"sem totalizador", {emissao, valor("Venda Bruta", "000000000054321")}, true, 0, 0, 0, -54321, 0},
        {"valores com pontuação", {emissao, linha("Venda Bruta", "1.234,56", 53)}, true, 0, 0, 0, -123456, 0},
        {"COO em branco", {emissao, linha("COO inicial", coo9, 52), linha("COO final", coo9, 52)}, true, 0, 0, 0,
         0, 0},
        {"COO inicial com letras", {emissao, linha("COO inicial", "00000ABC1", 52)}, true, 0, 0, 0, 0, 0},
        {"contador repetido",
         {emissao, linha("Contador de reduções", "0003", 52), linha("Contador de reduções", "0009", 52)}, true, 0, 0,
         9, 0, 0},
        {"data que não é data", {linha("Data de emissão", "99/99/9999", 52), valor("Totalizador", "000000000000100")},
         false, 0, 0, 0, 0, 0},
    };
    for (const CasoMestre& c : casos) {
        SCOPED_TRACE(c.nome);
        VOECFRegistro60Mestre vo;
        ASSERT_EQ(LeitorRegistro60::lerMestre(c.linhas, vo), c.lido);
        if (!c.lido)
            continue;
        EXPECT_EQ(vo.Dt_Movimento, Data::civil(QDate(2024, 3, 1)));
        EXPECT_EQ(vo.No_CupomFiscalInicial, c.cooInicial);
        EXPECT_EQ(vo.No_CupomFiscalFinal, c.cooFinal);
        EXPECT_EQ(vo.Qt_ContReducoes, c.reducoes);
        EXPECT_EQ(vo.Vl_GTotalInicial, centavos(c.gtInicial));
        EXPECT_EQ(vo.Vl_GTotalFinal, centavos(c.gtFinal));
    }
}

TEST(RetornoTipo60, MestreGuardaEquipamentoEModeloComoEstao)
{
    VOECFRegistro60Mestre vo;
    // The equipment number loses its leading zeros, while the model keeps its trailing blanks.
    ASSERT_TRUE(LeitorRegistro60::lerMestre(
        {emissao, linha("Número do equipamento", "0012", 52), linha("Modelo do documento", "2D  ", 52),
         linha("Reinicio de operação", "0004", 52)},
        vo));
    EXPECT_EQ(vo.No_Impressora, 12);
    EXPECT_EQ(vo.Ds_ModeloECF, "2D  ");
    EXPECT_EQ(vo.No_ReinicioDaOperacao, 4);
}

TEST(RetornoTipo60, MestreRecusaNumeroEstritoComLetras)
{
    // These fields raise a type mismatch instead of falling back to 0, so a misread line cannot
    // pass as a real zero.
    for (const QString& l : {linha("COO final", "0000X0034", 52), linha("Reinicio de operação", "00A4", 52),
                             linha("Totalizador geral", "sem valor", 53)}) {
        SCOPED_TRACE(l.toStdString());
        VOECFRegistro60Mestre vo;
        EXPECT_EQ(numeroDoErro([&] { LeitorRegistro60::lerMestre({emissao, l}, vo); }), ErroNumero::TipoIncompativel);
    }
}

// The rows an analytic report saves, as they stood when saved.
struct Linha60 {
    QString tipo;
    Currency cancelamentos;
    Currency descontos;
    int16_t impressora;
    QDateTime movimento;
};

// Runs the analytic reader with its two callbacks: the first is called for the serial number line
// and sets the printer number, the second for each row to save. The reader keeps filling the same
// vo, so each row must be copied at the moment of the call; keeping a reference would show the
// last values in all of them.
std::vector<Linha60> analitico(const QStringList& linhas, int* series = nullptr)
{
    std::vector<Linha60> salvas;
    VOECFRegistro60Analitico vo;
    int lidas = 0;
    LeitorRegistro60::lerAnalitico(
        linhas, vo,
        [&] {
            ++lidas;
            vo.No_Impressora = 5;
        },
        [&] { salvas.push_back({vo.Ds_TipoRegistro, vo.Vl_Cancelamentos, vo.Vl_Descontos, vo.No_Impressora,
                                vo.Dt_Movimento}); });
    if (series)
        *series = lidas;
    return salvas;
}

const QString serie = linha("Número de série BE0000SIM000001", "000000000000001", 53);

TEST(RetornoTipo60, AnaliticoSalvaUmaLinhaPorTotalizador)
{
    int series = 0;
    // The three one-letter totalisers are saved with the letter doubled and the rest of the label
    // dropped, while T18 keeps its code padded to four characters. Totalisers with a zero value
    // are saved as well. Cancellations and discounts make no rows of their own; they are carried
    // into the rows that follow.
    const auto salvas = analitico({emissao, serie, valor("Cancelamentos", "000000000001000"),
                                   valor("Descontos", "000000000000250"), valor("F  substituição", "000000000010000"),
                                   valor("I  isento", "000000000000000"), valor("N  não incidência", "000000000000000"),
                                   valor("T18", "000000000005000")},
                                  &series);
    EXPECT_EQ(series, 1);
    ASSERT_EQ(salvas.size(), 4u);
    const QStringList tipos{"FF", "II", "NN", "T18 "};
    for (size_t i = 0; i < salvas.size(); ++i) {
        EXPECT_EQ(salvas[i].tipo, tipos[static_cast<int>(i)]);
        EXPECT_EQ(salvas[i].cancelamentos, centavos(1000));
        EXPECT_EQ(salvas[i].descontos, centavos(250));
        EXPECT_EQ(salvas[i].impressora, 5);
        EXPECT_EQ(salvas[i].movimento, Data::civil(QDate(2024, 3, 1)));
    }
}

// The emission date is day, month and year in both reports: a day above 12
// and a month above 9 tell a swap; a text that reads only month first is no
// date, so the master is not read and the analytic saves nothing.
TEST(RetornoTipo60, DataDeEmissaoLidaDiaPrimeiro)
{
    struct Caso {
        const char* texto;
        QDate dia;   // invalid: no date
    };
    const Caso casos[] = {
        {"01/03/2024", QDate(2024, 3, 1)},
        {"18/11/2024", QDate(2024, 11, 18)},
        {"31/12/2025", QDate(2025, 12, 31)},
        {"11/18/2024", QDate()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString data = linha(QStringLiteral("Data de emissão"), QString::fromLatin1(c.texto), 52);
        VOECFRegistro60Mestre mestre;
        EXPECT_EQ(LeitorRegistro60::lerMestre({data, valor("Totalizador geral", "000000000000100")}, mestre),
                  c.dia.isValid());
        const auto salvas = analitico({data, valor("F", "000000000010000")});
        // Without a date the F line, which gives a row in the other cases, is not saved.
        if (!c.dia.isValid()) {
            EXPECT_TRUE(salvas.empty());
            continue;
        }
        EXPECT_EQ(mestre.Dt_Movimento, Data::civil(c.dia));
        ASSERT_EQ(salvas.size(), 1u);
        EXPECT_EQ(salvas[0].movimento, Data::civil(c.dia));
    }
}

TEST(RetornoTipo60, CancelamentosDepoisDosTotalizadoresMudamSoAsLinhasSeguintes)
{
    const auto salvas = analitico({emissao, valor("F", "000000000010000"), valor("Cancelamentos", "000000000000700"),
                                   valor("I", "000000000000000")});
    ASSERT_EQ(salvas.size(), 2u);
    EXPECT_EQ(salvas[0].cancelamentos, Currency());
    EXPECT_EQ(salvas[1].cancelamentos, centavos(700));
}

TEST(RetornoTipo60, AnaliticoParaNaPrimeiraLinhaSemDataNemNumero)
{
    struct Caso {
        const char* nome;
        QString parada;
        size_t salvas;
    };
    const Caso casos[] = {
        {"linha em branco", QString(), 1},
        {"linha curta", QStringLiteral("Fim"), 1},
        {"texto nas colunas", linha("N", "relatório", 52), 1},
        {"número além de 9999", valor("N", "000009999999999"), 1},
        {"linha com valor", valor("N", "000000000000001"), 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analitico({emissao, valor("F", "000000000010000"), c.parada, valor("I", "000000000000000")}).size(),
                  c.salvas);
    }
}

TEST(RetornoTipo60, LinhasAntesDoPrimeiroFNaoSaoTotalizadores)
{
    // T01 comes before the first F and is skipped although its label and value are well formed.
    // After F, the heading and the blank label are still no totalisers, even with a number in the
    // value columns.
    const auto salvas = analitico({emissao, valor("Dados para Analise", "000000000000000"),
                                   valor("T01", "000000000000100"), valor("F", "000000000010000"),
                                   valor("Dados para Analise", "000000000000000"), valor("    ", "000000000000000")});
    ASSERT_EQ(salvas.size(), 1u);
    EXPECT_EQ(salvas[0].tipo, "FF");
}

}  // namespace
