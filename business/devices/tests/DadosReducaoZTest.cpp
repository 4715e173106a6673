/*
 * Feeds LeitorReducaoZ comma-separated answers built in memory and compares the VOReducaoZ it
 * fills. resposta() makes an answer of 37 fields, most of them holding a number of their own, and
 * the cases swap in their mode, slot totals, rates and date. lerDados returns whether the answer
 * carries a movement date and raises an error when the answer is malformed; marcarIss works only
 * on the slot types of a record. Expected amounts pass through centavos(), which turns cents into
 * Currency units.
 */
#include "Currency.h"
#include "Data.h"
#include "ErroLancado.h"
#include "LeitorReducaoZ.h"
#include "RelogioFalso.h"
#include "VOReducaoZ.h"

#include <gtest/gtest.h>

using namespace teste;

namespace {

// Every counter and total of the answer apart from the others: field n
// holds n times 101 (cents for an amount).
int64_t valorDoCampo(int n)
{
    // Field 2 gives 202 and field 35 gives 3535, so a reader that is one field off gets a visibly
    // different number.
    return n * 101;
}

// An answer of 37 fields: each field's own value unless the case says
// otherwise.
QByteArray resposta(const QByteArray& modo, const QByteArray& totais, const QByteArray& taxas,
                    const QByteArray& data)
{
    QList<QByteArray> campos;
    // Fields count from 1, as in the tables further down, while the list counts from 0: campos[10]
    // is field 11. Padding to four digits turns 202 into "0202", the text the malformed case
    // searches for.
    for (int n = 1; n <= 37; ++n)
        campos << QByteArray::number(valorDoCampo(n)).rightJustified(4, '0');
    campos[0] = modo;
    campos[10] = "ESPECIFICOS NF";
    campos[11] = "";
    // 1234567 cents, that is 12,345.67, expected back in Vl_GTotalFinal.
    campos[15] = "000000000001234567";
    campos[16] = totais;
    campos[29] = "";
    campos[35] = taxas;
    campos[36] = data;
    return campos.join(',');
}

// Sixteen slots of 14 digits, 224 characters.
const QByteArray slotsZerados = QByteArray(16 * 14, '0');
// Sixteen rates of four digits.
const QByteArray taxasZeradas = QByteArray(64, '0');

Currency centavos(int64_t c)
{
    // Currency counts ten-thousandths, so a cent is 100 units: 12345 cents become 1234500 units,
    // or 123.45.
    return Currency::deUnidades(c * 100);
}

// The movement day's two-digit year read around the station's clock, here
// 2 January 2030.
TEST(DadosReducaoZ, CamposDaRespostaNoRegistro)
{
    const RelogioFalso relogio(Data::civil(QDate(2030, 1, 2), QTime(8, 0)));
    struct Caso {
        const char* nome;
        QByteArray modo;
        QByteArray data;
        int32_t modoLido;
        bool temData;
        QDateTime movimento;
    };
    // With the clock in 2030, year 30 stays in this century and 80 goes back to 1980. A mode that
    // is not a number reads as 0, "000000" reads as no date, and of "150324xyz" only the first six
    // characters count.
    const Caso casos[] = {
        {"31/12/25", "1", "311225", 1, true, Data::civil(QDate(2025, 12, 31))},
        {"ano 30 neste século", "2", "020130", 2, true, Data::civil(QDate(2030, 1, 2))},
        {"ano 80 no século passado", "1", "010180", 1, true, Data::civil(QDate(1980, 1, 1))},
        {"antes da primeira redução", "A", "000000", 0, false, Data::zero()},
        {"modo em branco", "  ", "150324xyz", 0, true, Data::civil(QDate(2024, 3, 15))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VOReducaoZ vo;
        // False means an answer without a date, not a failed reading: the other fields must be
        // filled all the same, as the checks below show.
        EXPECT_EQ(LeitorReducaoZ::lerDados(resposta(c.modo, slotsZerados, taxasZeradas, c.data), vo), c.temData);
        EXPECT_EQ(vo.No_ModoEmissaoReducaoZ, c.modoLido);
        EXPECT_EQ(vo.Dt_Movimento, c.movimento) << vo.Dt_Movimento.date().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(vo.Vl_GTotalFinal, centavos(1234567));
        EXPECT_EQ(vo.Ds_ContadorEspecificoOperacoesNaoFiscais, "ESPECIFICOS NF");
    }
}

// Each counter and total in its own property: a field read into its
// neighbour's shows.
TEST(DadosReducaoZ, CadaContadorETotalNaSuaPropriedade)
{
    // Field numbers count from 1. Fields 1, 11, 12, 16, 17, 30, 36 and 37 are in neither table
    // because resposta() replaces their numbers.
    const std::pair<int, const char*> contadores[] = {
        {2, "No_ContadorReinicioDeOperacao"},
        {3, "No_ContadorReducaoZ"},
        {4, "Qt_ContOperacoes"},
        {5, "No_ContadorGeralOperacoesNaoFiscais"},
        {6, "No_ContadorCupomFiscal"},
        {7, "No_ContadorGeralRelatorioGerencial"},
        {8, "No_ContadorFitaDetalheEmitida"},
        {9, "No_ContadorOperacaoNaoFiscalCancelada"},
        {10, "No_ContadorCupomFiscalCancelado"},
        {13, "No_ContadorComprovantesDebitoOuCredito"},
        {14, "No_ContadorComprovantesDeDebitoOuCreditoNaoEmitidos"},
        {15, "No_ContadorComprovantesDebitoOuCreditoCancelados"},
    };
    const std::pair<int, const char*> totais[] = {
        {18, "Vl_IsentasICMS"},
        {19, "Vl_NaoIncidenciaICMS"},
        {20, "Vl_SubTribICMS"},
        {21, "Vl_IsentasISS"},
        {22, "Vl_NaoIncidenciaISS"},
        {23, "Vl_SubTribISS"},
        {24, "Vl_DescontosICMS"},
        {25, "Vl_DescontosISS"},
        {26, "Vl_AcrescimosICMS"},
        {27, "Vl_AcrescimosISS"},
        {28, "Vl_CancelamentosICMS"},
        {29, "Vl_CancelamentosISS"},
        {31, "Vl_TotalizadorSangria"},
        {32, "Vl_TotalizadorSuprimento"},
        {33, "Vl_TotalizadorCancelamentosNaoFiscais"},
        {34, "Vl_TotalizadorDescontosNaoFiscais"},
        {35, "Vl_TotalizadorAcrescimosNaoFiscais"},
    };
    VOReducaoZ vo;
    ASSERT_TRUE(LeitorReducaoZ::lerDados(resposta("0", slotsZerados, taxasZeradas, "181124"), vo));
    for (const auto& [campo, nome] : contadores)
        EXPECT_EQ(vo.obter(QString::fromLatin1(nome)).paraLong(), valorDoCampo(campo)) << nome;
    // Field 18 holds "1818", which as an amount is 18.18, or 181800 units.
    for (const auto& [campo, nome] : totais)
        EXPECT_EQ(vo.obter(QString::fromLatin1(nome)).paraCurrency().unidades(), centavos(valorDoCampo(campo)).unidades())
            << nome;
    EXPECT_EQ(vo.Dt_Movimento, Data::civil(QDate(2024, 11, 18)));
}

TEST(DadosReducaoZ, FatiasDosSlotsEDasTaxas)
{
    QByteArray totais = slotsZerados;
    totais.replace(0, 14, "00000000012345");
    // Slot n starts at 14 times (n - 1), so this value lands at 210, in the sixteenth and last
    // slot. The zeros expected next to both filled slots show up a slice that is cut a digit off.
    totais.replace(14 * 15, 14, "00000000000007");
    QByteArray taxas = taxasZeradas;
    // Two rates in hundredths side by side: "1800" is 18.00 for the first slot and "1200" is 12.00
    // for the second.
    taxas.replace(0, 8, "18001200");
    VOReducaoZ vo;
    ASSERT_TRUE(LeitorReducaoZ::lerDados(resposta("0", totais, taxas, "010324"), vo));
    EXPECT_EQ(vo.Vl_T01, centavos(12345));
    EXPECT_EQ(vo.Vl_T16, centavos(7));
    // Vl_T17 has no digits in the answer, which ends at slot 16, so it must still be zero.
    for (const char* zerado : {"Vl_T02", "Vl_T15", "Al_T03", "Al_T16", "Vl_T17"})
        EXPECT_EQ(vo.obter(QString::fromLatin1(zerado)).paraCurrency(), Currency()) << zerado;
    EXPECT_EQ(vo.Al_T01, centavos(1800));
    EXPECT_EQ(vo.Al_T02, centavos(1200));
}

TEST(DadosReducaoZ, RespostaMalFormadaFalha)
{
    VOReducaoZ vo;
    // Three fields instead of 37 must raise some error; which one is left open.
    EXPECT_NE(numeroDoErro([&] { LeitorReducaoZ::lerDados("1,2,3", vo); }), 0);
    // The slot field has 100 characters where the sixteen slots need 224.
    EXPECT_EQ(numeroDoErro([&] {
                  LeitorReducaoZ::lerDados(resposta("0", slotsZerados.left(100), taxasZeradas, "010324"), vo);
              }),
              ErroNumero::TipoIncompativel);
    QByteArray contadorComLetras = resposta("0", slotsZerados, taxasZeradas, "010324");
    // The commas on both sides tie the replacement to the whole of field 2.
    contadorComLetras.replace(",0202,", ",02X2,");
    EXPECT_EQ(numeroDoErro([&] { LeitorReducaoZ::lerDados(contadorComLetras, vo); }), ErroNumero::TipoIncompativel);
}

TEST(DadosReducaoZ, IndicesIssMarcamSoOsSlotsNomeados)
{
    VOReducaoZ vo;
    vo.Tp_T01 = No_TotalizadorECFIss;
    // The list is sixteen two-digit slot numbers, each with its comma, 48 characters; "00" names
    // no slot. Slot 1 was marked before the call and must stay marked: a call adds marks and takes
    // none away.
    LeitorReducaoZ::marcarIss("03,05,00,00,00,00,00,00,00,00,00,00,00,00,00,00,", vo);
    EXPECT_EQ(vo.Tp_T03, No_TotalizadorECFIss);
    EXPECT_EQ(vo.Tp_T05, No_TotalizadorECFIss);
    EXPECT_EQ(vo.Tp_T01, No_TotalizadorECFIss);
    EXPECT_EQ(vo.Tp_T02, No_TotalizadorECFIcms);
    EXPECT_EQ(vo.Tp_T04, No_TotalizadorECFIcms);

    VOReducaoZ branco;
    // Blanks as long as a full list mark nothing and raise nothing.
    LeitorReducaoZ::marcarIss(QByteArray(48, ' '), branco);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(branco.obter(QStringLiteral("Tp_T%1").arg(n, 2, 10, QLatin1Char('0'))).paraLong(), 0);

    // A shorter list is accepted too. Slot 20 is the highest that can be named, and 21 raises an
    // error.
    LeitorReducaoZ::marcarIss("20,", branco);
    EXPECT_EQ(branco.Tp_T20, No_TotalizadorECFIss);
    EXPECT_NE(numeroDoErro([&] { LeitorReducaoZ::marcarIss("21,", branco); }), 0);
}

}  // namespace
