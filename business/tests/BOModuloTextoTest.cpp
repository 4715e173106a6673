#include "BOModuloTexto.h"
#include "Currency.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>


namespace {

using teste::erroDe;

Currency moeda(const char* texto)
{
    return Currency::deTextoSql(QString::fromLatin1(texto));
}

}  // namespace

TEST(BOModuloTexto, FixaTamanhoVariavel)
{
    struct Caso { const char* texto; int16_t largura; const char* preenchimento; int32_t alinhamento; const char* esperado; };
    const Caso casos[] = {
        {"  42  ", 5, "0", 1, "00042"},
        {"  42  ", 5, "0", 0, "42000"},
        {"  42  ", 5, "0", 2, "00420"},        // gap 3: two left, one right
        {"  42  ", 5, "0", 9, "42"},           // any other code: trimmed only
        {"ABCDEF", 4, "0", 0, "ABCD"},
        {"ABCDEF", 4, "0", 1, "ABCD"},
        {"ABCDEF", 4, "0", 2, "ABCD"},
        {"ABCDEF", 4, "0", 9, "ABCD"},
        {"ABCDEF", 0, "0", 1, ""},
        {"A", 2, "*", 2, "A*"},                // gap 1: the fill goes right
        {"A", 6, "*", 2, "**A***"},            // gap 5
        {"ABC", 10, "*", 2, "****ABC***"},     // gap 7
        {"7", 3, "xy", 1, "xx7"},              // only the fill's first character
        {"\tA ", 3, "0", 0, "\tA0"},           // tabs are not trimmed
        {"   ", 3, "0", 1, "000"},
    };
    for (const Caso& c : casos) {
        QString texto = QString::fromUtf8(c.texto);
        const QString r = BOModulo::FixaTamanhoVariavel(texto, c.largura, QString::fromUtf8(c.preenchimento), c.alinhamento);
        EXPECT_EQ(r, QString::fromUtf8(c.esperado)) << c.texto << " " << c.largura << " " << c.alinhamento;
        EXPECT_EQ(texto, r) << "the argument receives the result";
    }
}

TEST(BOModuloTexto, FixaTamanhoVariavelFalhas)
{
    QString texto = QStringLiteral("  42 ");
    const Erro negativa = erroDe([&] { BOModulo::FixaTamanhoVariavel(texto, -1, QStringLiteral("0"), 1); });
    EXPECT_EQ(negativa.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(negativa.fonte(), QLatin1String(" -> , vexo.FixaTamanhoVariavel, "));
    EXPECT_EQ(texto, QLatin1String("42")) << "the trimmed text is stored before the cut fails";

    QString longo = QString(32768, u'x');
    const Erro overflow = erroDe([&] { BOModulo::FixaTamanhoVariavel(longo, 5, QStringLiteral("0"), 0); });
    EXPECT_EQ(overflow.numero(), ErroNumero::Overflow);
    EXPECT_EQ(overflow.fonte(), QLatin1String(" -> , vexo.FixaTamanhoVariavel, "));

    QString limite = QLatin1String("  ") + QString(32767, u'x') + QLatin1String("  ");
    EXPECT_EQ(BOModulo::FixaTamanhoVariavel(limite, 3, QStringLiteral("0"), 0), QLatin1String("xxx"));
}

TEST(BOModuloTexto, PStr)
{
    struct Caso { const char* texto; int16_t largura; const char* preenchimento; const char* lado; const char* esperado; };
    const Caso casos[] = {
        {"7", 3, "0", "E", "007"},
        {"7", 3, "0", "D", "700"},
        {"7", 3, "0", "d", "007"},       // only an upper-case D puts the fill after
        {"98765", 3, "0", "E", "987"},
        {"98765", 3, "0", "D", "987"},
        {"5", 3, "ab", "D", "5abab"},    // whole copies of the fill
        {"7", 3, "xy", "E", "xyxy7"},
        {" 7", 3, "0", "D", " 70"},      // no trimming
        {"", 2, "0", "E", "00"},
        {"abc", 0, "0", "E", ""},
        {"7", 3, "", "D", "7"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BOModulo::PStr(QString::fromUtf8(c.texto), c.largura, QString::fromUtf8(c.preenchimento),
                                 QString::fromUtf8(c.lado)),
                  QString::fromUtf8(c.esperado))
            << c.texto << " " << c.largura << " " << c.lado;

    const Erro e = erroDe([] { BOModulo::PStr(QStringLiteral("7"), -1, QStringLiteral("0"), QStringLiteral("E")); });
    EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido);
    EXPECT_EQ(e.fonte(), QLatin1String(" -> , vexo.PStr, "));
}

TEST(BOModuloTexto, TextosNumericos)
{
    EXPECT_EQ(BOModulo::RetiraCaracteresNaoNumericos(QStringLiteral("123.456.789-09")), QLatin1String("12345678909"));
    EXPECT_EQ(BOModulo::RetiraCaracteresNaoNumericos(QString()), QString());
    EXPECT_EQ(BOModulo::RetiraCaracteresNaoNumericos(QString(254, u'7')), QString(254, u'7'));
    const Erro e = erroDe([] { BOModulo::RetiraCaracteresNaoNumericos(QString(255, u'7')); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_EQ(e.fonte(), QLatin1String(" -> DALModulo.RetiraCaracteresNaoNumericos, "));

    EXPECT_EQ(BOModulo::SubstituirVirgulaPorPonto(QStringLiteral("4.321,75")), QLatin1String("4321.75"));
    EXPECT_EQ(BOModulo::SubstituirVirgulaPorPonto(QStringLiteral("  3,5 ")), QLatin1String("3.5"));
    EXPECT_EQ(BOModulo::SubstituirVirgulaPorPonto(QStringLiteral("abc")), QLatin1String("abc"));
}

TEST(BOModuloTexto, Trunc)
{
    struct Caso { double valor; int16_t casas; const char* esperado; };
    const Caso casos[] = {
        {2.999, 2, "2.99"},
        {2.999, 0, "2"},
        {1234.5678, 0, "1234"},
        {1234.5678, 1, "1234.5"},
        {1234.5678, 2, "1234.56"},
        {1234.5678, 3, "1234.567"},
        {1234.56789, 4, "1234.5679"},     // four places round
        {1234.56785, 4, "1234.5678"},     // a tie goes to the even neighbour
        {0.1 + 0.2, 1, "0.3"},            // read at twelve decimals, not from the binary value
        {1.005, 2, "1"},
        {999999999999.99, 2, "999999999999.99"},
        {0, 3, "0"},
        {-2.999, 2, "-2.99"},             // below zero: cut towards zero
        {5, 7, "0"},
        {5, -1, "0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BOModulo::trunc(c.valor, c.casas), moeda(c.esperado)) << c.valor << " " << c.casas;
    EXPECT_EQ(erroDe([] { BOModulo::trunc(1e16, 2); }).numero(), ErroNumero::Overflow);
}

TEST(BOModuloTexto, MenorEMaior)
{
    EXPECT_EQ(BOModulo::MenorCurrency(moeda("3"), moeda("3")), moeda("3"));
    EXPECT_EQ(BOModulo::MenorCurrency(moeda("2.5"), moeda("3")), moeda("2.5"));
    EXPECT_EQ(BOModulo::MenorCurrency(moeda("3"), moeda("-0.0001")), moeda("-0.0001"));
    // MaiorDouble answers the smaller value, as its callers expect.
    EXPECT_EQ(BOModulo::MaiorDouble(5, 0), 0);
    EXPECT_EQ(BOModulo::MaiorDouble(0, 5), 0);
    EXPECT_EQ(BOModulo::MaiorDouble(-1, 2), -1);
}
