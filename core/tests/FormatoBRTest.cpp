/*
 * Checks number and date formatting by VB-style patterns with Brazilian output, and the reading of
 * typed numbers. Patterns keep the VB punctuation, with a comma for grouping and a dot for
 * decimals, while the results swap the two. Doubles and Currency values go through the same kind
 * of patterns, but the Currency rows demand exact digits up to both ends of the range.
 */
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "FormatoBR.h"

#include <gtest/gtest.h>
#include <limits>

TEST(FormatoBR, NumeroComoOFormatDoVB)
{
    struct Caso { double valor; const char* padrao; const char16_t* esperado; };
    // A 0 forces a digit and a # drops an unneeded one, so zero under ### is empty, while 5 under
    // 0.## keeps its bare comma. Rounding works on the decimal digits: 2.675 is stored slightly
    // below that value and must still give 2,68. With sections the second formats the magnitude of
    // a negative, so -5 shows as (5,00) with no minus sign; with one section the minus goes ahead
    // of any literal, as in -R$.
    for (const Caso c : {
             Caso{1234567.891, "###,##0", u"1.234.568"},
             {1234.5, "#,##0.00", u"1.234,50"},
             {-1234.5, "#,##0.00", u"-1.234,50"},
             {0, "#,##0.00", u"0,00"},
             {0.5, "#,##0.00", u"0,50"},
             {1e15, "#,##0", u"1.000.000.000.000.000"},
             {42, "00000", u"00042"},
             {123456, "00000", u"123456"},
             {12345678, "00000-000", u"12345-678"},
             {7, "0", u"7"},
             {0, "###", u""},
             {0.5, "#.##", u",5"},
             {5, "0.##", u"5,"},
             {1.5, "0.0#", u"1,5"},
             {1.255, "0.0#", u"1,26"},
             {1234.5, "###,###,###,##0.00######", u"1.234,50"},
             {1234.56789, "###,###,###,##0.00######", u"1.234,56789"},
             // half away from zero, on the decimal digits of the value
             {0.5, "0", u"1"},
             {2.5, "0", u"3"},
             {-2.5, "0", u"-3"},
             {2.675, "0.00", u"2,68"},
             {1.0005, "0.000", u"1,001"},
             {999.995, "#,##0.00", u"1.000,00"},
             {9.9999, "0.000", u"10,000"},
             {0.0004, "0.000", u"0,000"},
             // rounds to zero: no minus sign
             {-0.0004, "0.000", u"0,000"},
             {-0.4, "#", u""},
             // sections, percent, literals
             {-5, "#,##0.00;(#,##0.00)", u"(5,00)"},
             {5, "#,##0.00;(#,##0.00)", u"5,00"},
             {0, "0.00;-0.00;\"zero\"", u"zero"},
             {0.256, "0.0%", u"25,6%"},
             {1234.5, "R$ #,##0.00", u"R$ 1.234,50"},
             {-1234.5, "R$ #,##0.00", u"-R$ 1.234,50"},
             {3, "\"#\"0\\;", u"#3;"},
             {123.456, "", u"123,456"},
             {-0.25, "", u"-0,25"},
         }) {
        EXPECT_EQ(FormatoBR::numero(c.valor, QString::fromUtf8(c.padrao)), QString::fromUtf16(c.esperado))
            << c.valor << " " << c.padrao;
    }
}

// Formatting rounds a tie away from zero, unlike Currency::arredondado: 1.2345 to three places
// shows 1,235 here but rounds to 1.234 there. The smallest amount cannot be negated within 64
// bits, and the largest one rounds up to 922.337.203.685.478, which is no longer a valid Currency.
// Neither step may therefore go through a plain amount.
TEST(FormatoBR, NumeroDeCurrencyEExato)
{
    struct Caso { Currency valor; const char* padrao; const char16_t* esperado; };
    for (const Caso c : {
             Caso{Currency::deUnidades(12345), "0.000", u"1,235"},  // half away, not to even
             {Currency::deUnidades(-12345), "0.000", u"-1,235"},
             {Currency::deUnidades(std::numeric_limits<int64_t>::min()), "#,##0.0000",
              u"-922.337.203.685.477,5808"},
             {Currency::deUnidades(std::numeric_limits<int64_t>::max()), "#,##0", u"922.337.203.685.478"},
             {Currency::deUnidades(5), "0.00", u"0,00"},
             {Currency::deUnidades(50), "0.00", u"0,01"},
             {Currency::deInteiro(25), "0%", u"2500%"},
         }) {
        EXPECT_EQ(FormatoBR::numero(c.valor, QString::fromUtf8(c.padrao)), QString::fromUtf16(c.esperado)) << c.padrao;
    }
    EXPECT_EQ(FormatoBR::moeda(Currency::deUnidades(12345000)), QStringLiteral("1.234,50"));
    // 2500 units are 0.25. The whole part is zero, so the sign has to come from the amount itself.
    EXPECT_EQ(FormatoBR::moeda(Currency::deUnidades(-2500)), QStringLiteral("-0,25"));
}

// Infinity and NaN have no digits to lay out, so they raise an error instead of printing a
// placeholder.
TEST(FormatoBR, NumeroNaoFinitoEOverflow)
{
    for (const double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        const Erro e = teste::erroDe([&] { FormatoBR::numero(v, QStringLiteral("0")); });
        EXPECT_EQ(e.numero(), ErroNumero::Overflow) << v;
    }
}

TEST(FormatoBR, DataComoOFormatDoVB)
{
    // Single-digit day, month, minute and second make a missing or an extra leading zero visible.
    const QDateTime quinta = Data::civil(QDate(2009, 3, 5), QTime(14, 5, 9));
    const QDateTime domingo = Data::civil(QDate(2011, 1, 2), QTime(0, 7, 0));
    struct Caso { QDateTime valor; const char* padrao; const char16_t* esperado; };
    // The meaning of mm depends on its neighbours: minutes after hh or before ss, the month
    // elsewhere, while nn is minutes in the rows that use it. Letter case does not matter. A lone
    // y is the day of the year, 31 + 28 + 5 = 64 for 5 March 2009, and a backslash keeps the d of
    // "de" from being read as a day.
    for (const Caso& c : {
             Caso{quinta, "dd/mm/yyyy", u"05/03/2009"},
             {quinta, "d/m/yy", u"5/3/09"},
             {quinta, "DD/MM/YYYY", u"05/03/2009"},
             {quinta, "dd/mm/yyyy hh:mm:ss", u"05/03/2009 14:05:09"},
             {quinta, "yyyy-mm-dd hh:nn:ss", u"2009-03-05 14:05:09"},
             {quinta, "hh:mm", u"14:05"},
             {quinta, "h:m", u"14:5"},
             {quinta, "mm:ss", u"05:09"},
             {quinta, "mm/yyyy", u"03/2009"},
             {quinta, "yyyymmdd", u"20090305"},
             {quinta, "dddd, d \\de mmmm \\de yyyy", u"quinta-feira, 5 de março de 2009"},
             {quinta, "ddd mmm", u"qui mar"},
             {quinta, "ddddd", u"05/03/2009"},
             {quinta, "y", u"64"},
             {quinta, "\"Data: \"dd", u"Data: 05"},
             {domingo, "dddd ddd mmmm mmm", u"domingo dom janeiro jan"},
             {domingo, "h:nn", u"0:07"},
             {Data::civil(QDate(2010, 12, 25), QTime()), "dddd ddd mmmm", u"sábado sáb dezembro"},
             {domingo.addMonths(1), "mmmm mmm", u"fevereiro fev"},
         }) {
        EXPECT_EQ(FormatoBR::data(c.valor, QString::fromUtf8(c.padrao)), QString::fromUtf16(c.esperado)) << c.padrao;
    }
}

TEST(FormatoBR, LerNumero)
{
    struct Caso { const char* texto; bool lido; double valor; };
    // Dots are grouping marks, so 1.234 reads as one thousand two hundred and thirty-four. Outer
    // spaces and a leading sign are accepted; an exponent, a second comma, a lone comma or an
    // inner space refuses the whole text.
    for (const Caso c : {
             Caso{"1.234,56", true, 1234.56},
             {"-0,5", true, -0.5},
             {" 12 ", true, 12},
             {"1.234", true, 1234},
             {"+7,25", true, 7.25},
             {"", false, 0},
             {"abc", false, 0},
             {"1,2,3", false, 0},
             {"1e5", false, 0},
             {",", false, 0},
             {"12 34", false, 0},
         }) {
        // The marker value shows that a refused text leaves the caller's variable as it was, so a
        // default set beforehand survives.
        double v = -99;
        EXPECT_EQ(FormatoBR::lerNumero(QString::fromUtf8(c.texto), v), c.lido) << c.texto;
        EXPECT_EQ(v, c.lido ? c.valor : -99) << c.texto;
    }
}
