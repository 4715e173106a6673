/*
 * Checks how RLModulo writes a money amount out in Portuguese words, both the whole phrase and a
 * single group of three digits. Amounts start as decimal text, which reais() turns into a
 * Currency; extenso() then asks ExtensoMoeda for the phrase with the names of the real, and tables
 * compare the result letter by letter, blanks included. Amounts out of range must raise an Erro
 * instead of giving a phrase. The tests share no state, so their order does not matter.
 */
#include "Currency.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "RLModulo.h"

#include <gtest/gtest.h>

namespace {

// Amounts are given as text because a double cannot hold 0.005 exactly, and the half-cent rows
// depend on that exact value.
Currency reais(const char* texto)
{
    bool ok = false;
    const Currency c = Currency::deTextoSql(QString::fromLatin1(texto), &ok);
    // Not an ASSERT: that returns without a value, which a function returning Currency does not
    // allow. A text that fails to convert is reported with its content and the test goes on.
    EXPECT_TRUE(ok) << texto;
    return c;
}

QString extenso(const char* valor)
{
    return RLModulo::ExtensoMoeda(reais(valor), QStringLiteral("REAL"), QStringLiteral("REAIS"),
                                  QStringLiteral("CENTAVO"), QStringLiteral("CENTAVOS"));
}

struct Caso {
    const char* valor;
    const char* palavras;
};

TEST(ExtensoMoeda, ValoresEscritosPorExtenso)
{
    // E joins the parts inside a group of three digits, but groups are joined by a blank alone:
    // 1234.56 splits into 1 and 234 and gives UM MIL, then DUZENTOS E TRINTA E QUATRO. When the
    // last group is 000 its blank remains, hence the two blanks before REAIS in 1000 and 21000.
    // Cents follow a comma, or stand alone when there is no whole part.
    const Caso casos[] = {
        {"0", ""},
        {"0.01", "UM CENTAVO"},
        {"0.10", "DEZ CENTAVOS"},
        {"0.11", "ONZE CENTAVOS"},
        {"0.20", "VINTE CENTAVOS"},
        {"0.50", "CINQUENTA CENTAVOS"},
        {"1", "UM REAL"},
        {"1.01", "UM REAL, UM CENTAVO"},
        {"2", "DOIS REAIS"},
        {"3", "TRES REAIS"},
        {"4", "QUATRO REAIS"},
        {"5", "CINCO REAIS"},
        {"6", "SEIS REAIS"},
        {"7", "SETE REAIS"},
        {"8", "OITO REAIS"},
        {"9", "NOVE REAIS"},
        {"10", "DEZ REAIS"},
        {"11", "ONZE REAIS"},
        {"12", "DOZE REAIS"},
        {"13", "TREZE REAIS"},
        {"14", "QUATORZE REAIS"},
        {"15", "QUINZE REAIS"},
        {"16", "DEZESSEIS REAIS"},
        {"17", "DEZESSETE REAIS"},
        {"18", "DEZOITO REAIS"},
        {"19", "DEZENOVE REAIS"},
        {"20", "VINTE REAIS"},
        {"21", "VINTE E UM REAIS"},
        {"30", "TRINTA REAIS"},
        {"34", "TRINTA E QUATRO REAIS"},
        {"40", "QUARENTA REAIS"},
        {"50", "CINQUENTA REAIS"},
        {"60", "SESSENTA REAIS"},
        {"67", "SESSENTA E SETE REAIS"},
        {"70", "SETENTA REAIS"},
        {"80", "OITENTA REAIS"},
        {"90", "NOVENTA REAIS"},
        {"99", "NOVENTA E NOVE REAIS"},
        {"100", "CEM REAIS"},
        {"101", "CENTO E UM REAIS"},
        {"110", "CENTO E DEZ REAIS"},
        {"111", "CENTO E ONZE REAIS"},
        {"115", "CENTO E QUINZE REAIS"},
        {"115.50", "CENTO E QUINZE REAIS, CINQUENTA CENTAVOS"},
        {"199", "CENTO E NOVENTA E NOVE REAIS"},
        {"200", "DUZENTOS REAIS"},
        {"300", "TREZENTOS REAIS"},
        {"400", "QUATROCENTOS REAIS"},
        {"500", "QUINHENTOS REAIS"},
        {"600", "SEISCENTOS REAIS"},
        {"700", "SETECENTOS REAIS"},
        {"800", "OITOCENTOS REAIS"},
        {"900", "NOVECENTOS REAIS"},
        {"999", "NOVECENTOS E NOVENTA E NOVE REAIS"},
        {"1000", "UM MIL  REAIS"},
        {"1001", "UM MIL UM REAIS"},
        {"1234.56", "UM MIL DUZENTOS E TRINTA E QUATRO REAIS, CINQUENTA E SEIS CENTAVOS"},
        {"21000", "VINTE E UM MIL  REAIS"},
        {"100000", "CEM MIL  REAIS"},
        {"1000000", "UM MILHÃO  REAIS"},
        {"1000001", "UM MILHÃO UM REAIS"},
        {"2500000", "DOIS MILHÕES QUINHENTOS MIL  REAIS"},
        {"21000000", "VINTE E UM MILHÕES  REAIS"},
        {"999999999.99", "NOVECENTOS E NOVENTA E NOVE MILHÕES NOVECENTOS E NOVENTA E NOVE MIL "
                         "NOVECENTOS E NOVENTA E NOVE REAIS, NOVENTA E NOVE CENTAVOS"},
        // An exact half cent goes away from zero; less than half stays.
        {"0.005", "UM CENTAVO"},
        {"1.0049", "UM REAL"},
        {"0.015", "DOIS CENTAVOS"},
        {"0.004", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(extenso(c.valor), QString::fromUtf8(c.palavras)) << c.valor;
}

TEST(ExtensoMoeda, PalavrasDaMoedaSaoAsDadas)
{
    // 1.01 needs the singular on both sides of the comma and 2.02 the plural on both, so the two
    // calls use all four names.
    EXPECT_EQ(RLModulo::ExtensoMoeda(reais("1.01"), QStringLiteral("DOLAR"), QStringLiteral("DOLARES"),
                                     QStringLiteral("CENT"), QStringLiteral("CENTS")),
              QStringLiteral("UM DOLAR, UM CENT"));
    EXPECT_EQ(RLModulo::ExtensoMoeda(reais("2.02"), QStringLiteral("DOLAR"), QStringLiteral("DOLARES"),
                                     QStringLiteral("CENT"), QStringLiteral("CENTS")),
              QStringLiteral("DOIS DOLARES, DOIS CENTS"));
}

// Amounts the fixed positions cannot hold are refused as an invalid argument.
TEST(ExtensoMoeda, ForaDaFaixaRecusado)
{
    // -0.004 would round to zero and is still refused, so the sign counts before rounding.
    // 999999999.995 is below the limit but rounds up to 1000000000.00, ten digits where three
    // groups hold nine.
    for (const char* valor : {"-0.004", "-0.01", "-1", "1000000000", "999999999.995", "5000000000"}) {
        const Erro e = teste::erroDe([&] { extenso(valor); });
        EXPECT_EQ(e.numero(), ErroNumero::ArgumentoInvalido) << valor;
        EXPECT_EQ(e.descricao(), Erro::doRuntime(ErroNumero::ArgumentoInvalido).descricao()) << valor;
    }
}

TEST(ParteExtenso, GruposDeTresDigitos)
{
    // The group is text because its leading zeros count: the position of a digit tells hundreds,
    // tens and units. 100 alone is CEM, while 101 and 115 begin with CENTO.
    const std::pair<const char*, const char*> casos[] = {
        {"000", ""},
        {"001", "UM"},
        {"005", "CINCO"},
        {"010", "DEZ"},
        {"011", "ONZE"},
        {"015", "QUINZE"},
        {"019", "DEZENOVE"},
        {"020", "VINTE"},
        {"021", "VINTE E UM"},
        {"100", "CEM"},
        {"101", "CENTO E UM"},
        {"110", "CENTO E DEZ"},
        {"111", "CENTO E ONZE"},
        {"115", "CENTO E QUINZE"},
        {"120", "CENTO E VINTE"},
        {"205", "DUZENTOS E CINCO"},
        {"400", "QUATROCENTOS"},
        {"999", "NOVECENTOS E NOVENTA E NOVE"},
    };
    for (const auto& [grupo, palavras] : casos)
        EXPECT_EQ(RLModulo::ParteExtenso(QString::fromLatin1(grupo)), QString::fromLatin1(palavras)) << grupo;
}

}  // namespace
