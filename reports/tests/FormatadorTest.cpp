/*
 * Checks the text Formatador gives for a value and a format, with decimal commas, thousand points
 * and Portuguese day and month names. One table runs through custom patterns, and a second test
 * covers the general and boolean formats.
 */
#include "Currency.h"
#include "Data.h"
#include "Formatador.h"

#include <gtest/gtest.h>

TEST(Formatador, PadroesDosLayouts)
{
    struct Caso { Variant valor; const char* padrao; const char16_t* esperado; };
    const QDateTime dia = Data::civil(QDate(2009, 3, 5), QTime(7, 4, 9));
    // The less obvious rows: 1.23456 is rounded to three places, a zero under "#" alone prints
    // nothing, text passes through a numeric pattern untouched, "mm" beside the day is the month
    // while "Nn" is the minutes, and an empty pattern falls back to the value's general form.
    for (const Caso& c : {
             Caso{1234.5, "###,###,##0.00", u"1.234,50"},
             {int32_t(1234), "000,000", u"001.234"},
             {Currency::deTextoSql(QStringLiteral("1234.5")), "###,###,###,##0.00 ", u"1.234,50 "},
             {1.5, "###,###,##0.0##", u"1,5"},
             {1.23456, "###,###,##0.0##", u"1,235"},
             {int32_t(0), "###,###,###", u""},
             {0.256, "0.0%", u"25,6%"},
             {int32_t(7), "\"Nº \"0", u"Nº 7"},
             {QStringLiteral("ABC-12"), "###,###,##0.00", u"ABC-12"},
             {dia, "d/M/yyyy", u"5/3/2009"},
             {dia, "dd/MM/yy", u"05/03/09"},
             {dia, "dd/mm/yy hh:Nn:Ss", u"05/03/09 07:04:09"},
             {dia, "dddd, d \"de\" MMMM", u"quinta-feira, 5 de março"},
             {dia, "", u"05/03/2009 07:04:09"},
             {2.5, "", u"2,5"},
             {Variant::null(), "###,###,##0.00", u""},
         }) {
        EXPECT_EQ(Formatador::texto(c.valor, FormatoDeDado::personalizado(QString::fromUtf8(c.padrao))),
                  QString::fromUtf16(c.esperado))
            << c.padrao;
    }
}

TEST(Formatador, GeralNaoAplicaOPadraoGuardadoEBooleano)
{
    FormatoDeDado geral = FormatoDeDado::personalizado(QStringLiteral("0.00"));
    // The pattern "0.00" stays stored but no longer counts: 1.5 gives "1,5", not "1,50".
    geral.tipo = FormatoDeDado::Tipo::Geral;
    EXPECT_EQ(Formatador::texto(1.5, geral), QStringLiteral("1,5"));
    const FormatoDeDado b = FormatoDeDado::booleano(QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("?"));
    EXPECT_EQ(Formatador::texto(true, b), QStringLiteral("Sim"));
    EXPECT_EQ(Formatador::texto(int32_t(0), b), QStringLiteral("Não"));
    EXPECT_EQ(Formatador::texto(Variant::null(), b), QStringLiteral("?"));
}
