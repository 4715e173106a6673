#include "InscricaoEstadual.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int16_t consiste(const QString& inscricao, const char* uf)
{
    return InscricaoEstadual::ConsisteInscricaoEstadual(inscricao, QString::fromLatin1(uf));
}

struct Exemplo {
    const char* uf;
    const char* inscricao;               // digits only, as the module hands them in
    std::vector<qsizetype> verificadores; // positions (from 0) of the check digits
};

void PrintTo(const Exemplo& e, std::ostream* os)
{
    *os << e.uf << ' ' << e.inscricao;
}

// The examples each state publishes with its rule, and a few more worked out
// by the same rule where a state has a second form or a special range.
const Exemplo exemplos[] = {
    {"AC", "0100482300112", {11, 12}},
    {"AL", "240000048", {8}},
    {"AP", "030123459", {8}},   // first range: 5 added to the sum
    {"AP", "030180301", {8}},   // second range: a result of 11 gives 1
    {"AP", "031000002", {8}},   // third range: nothing added
    {"AM", "999999990", {8}},
    {"BA", "12345663", {6, 7}},   // 8 digits, modulus 10
    {"BA", "61234557", {6, 7}},   // 8 digits, modulus 11
    {"BA", "123456748", {7, 8}},  // 9 digits, modulus 10
    {"BA", "162345651", {7, 8}},  // 9 digits, modulus 11
    {"BA", "100000306", {7, 8}},
    {"CE", "060000015", {8}},
    {"DF", "0730000100109", {11, 12}},
    {"ES", "999999990", {8}},
    {"GO", "109876547", {8}},
    {"GO", "101031051", {8}},   // remainder 1 inside 10103105-10119997 gives 1
    {"GO", "100000070", {8}},   // remainder 1 outside it gives 0
    {"MA", "120000385", {8}},
    {"MT", "00130000019", {10}},
    {"MS", "283123451", {8}},
    {"MG", "0623079040081", {11, 12}},
    {"PA", "159999995", {8}},
    {"PB", "060000015", {8}},
    {"PR", "1234567850", {8, 9}},
    {"PE", "032141840", {7, 8}},
    {"PE", "18100100000049", {13}},  // the form before eFisco
    {"PI", "012345679", {8}},
    {"RJ", "99999993", {7}},
    {"RN", "200400401", {8}},
    {"RN", "2000400400", {9}},
    {"RS", "2243658792", {9}},
    {"RO", "00000000625213", {13}},
    {"RO", "101625213", {8}},  // the form before August 2000
    {"RR", "240066281", {8}},
    {"SC", "251040852", {8}},
    {"SP", "110042490114", {8, 11}},
    {"SP", "P011004243002", {9}},  // rural producer
    {"SE", "271234563", {8}},
    {"TO", "29010227836", {10}},
    {"TO", "290227836", {8}},
};

class ExemploPublicado : public testing::TestWithParam<Exemplo> {};

TEST_P(ExemploPublicado, ValidoEComQualquerOutroDigitoVerificadorInvalido)
{
    const Exemplo& e = GetParam();
    const QString valida = QString::fromLatin1(e.inscricao);
    EXPECT_EQ(consiste(valida, e.uf), InscricaoEstadual::Valida);
    for (const qsizetype posicao : e.verificadores) {
        for (char outro = '0'; outro <= '9'; ++outro) {
            if (valida.at(posicao) == QLatin1Char(outro))
                continue;
            QString errada = valida;
            errada[posicao] = QLatin1Char(outro);
            EXPECT_EQ(consiste(errada, e.uf), InscricaoEstadual::Invalida) << qPrintable(errada);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, ExemploPublicado, testing::ValuesIn(exemplos));

// Every check digit of these works out as 10, which these states write as 0:
// any other digit there, 1 above all, is refused. Goiás' case and Rio Grande
// do Norte's ten-digit one are among the examples above; Roraima's modulus 9
// never gives 10.
const Exemplo dezEscritoComoZero[] = {
    {"AC", "0121590109200", {11, 12}},
    {"AL", "240852800", {8}},
    {"AP", "036372650", {8}},
    {"AM", "033401870", {8}},
    {"BA", "22832300", {6, 7}},    // modulus 10
    {"BA", "62333500", {6, 7}},    // modulus 11
    {"BA", "837407100", {7, 8}},   // modulus 10
    {"BA", "099237300", {7, 8}},   // modulus 11
    {"CE", "223999130", {8}},
    {"DF", "0714170586400", {11, 12}},
    {"ES", "587416220", {8}},
    {"MA", "123334420", {8}},
    {"MT", "77400515120", {10}},
    {"MS", "289359970", {8}},
    {"MG", "9285681254200", {11, 12}},
    {"PA", "152118870", {8}},
    {"PB", "881856070", {8}},
    {"PR", "7831021700", {8, 9}},
    {"PE", "693236400", {7, 8}},
    {"PE", "03705990943980", {13}},
    {"PI", "309998930", {8}},
    {"RJ", "17913930", {7}},
    {"RN", "201868610", {8}},
    {"RS", "9372712600", {9}},
    {"RO", "325687600", {8}},
    {"RO", "74056111892740", {13}},
    {"SC", "515791610", {8}},
    {"SP", "176444230210", {8, 11}},
    {"SP", "P053491950681", {9}},
    {"SE", "967441960", {8}},
    {"TO", "29019589340", {10}},
    {"TO", "299254810", {8}},
};

INSTANTIATE_TEST_SUITE_P(DezEscritoComoZero, ExemploPublicado, testing::ValuesIn(dezEscritoComoZero));

TEST(InscricaoEstadual, TodasAsVinteESeteUnidadesTemRegra)
{
    const char* ufs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                         "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    for (const char* uf : ufs)
        EXPECT_NE(consiste(QString(), uf), InscricaoEstadual::UfDesconhecida) << uf;
    EXPECT_EQ(consiste(QStringLiteral("110042490114"), "XX"), InscricaoEstadual::UfDesconhecida);
    EXPECT_EQ(consiste(QStringLiteral("110042490114"), ""), InscricaoEstadual::UfDesconhecida);
}

struct Caso {
    const char* uf;
    const char* inscricao;
    int16_t esperado;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.uf << " '" << c.inscricao << "'";
}

class Regra : public testing::TestWithParam<Caso> {};

TEST_P(Regra, Resultado)
{
    EXPECT_EQ(consiste(QString::fromLatin1(GetParam().inscricao), GetParam().uf), GetParam().esperado);
}

constexpr int16_t V = InscricaoEstadual::Valida;
constexpr int16_t I = InscricaoEstadual::Invalida;

INSTANTIATE_TEST_SUITE_P(
    Casos, Regra,
    testing::Values(
        // Empty, words and punctuation are not registrations.
        Caso{"SP", "", I}, Caso{"SP", "ISENTO", I}, Caso{"SP", "110.042.490.114", I},
        // The state abbreviation in any case, with spaces around.
        Caso{"sp", "110042490114", V}, Caso{" Sp ", "110042490114", V},
        // A length of another state's form is refused.
        Caso{"SP", "11004249011", I}, Caso{"SP", "1100424901140", I}, Caso{"CE", "0600000150", I},
        Caso{"RJ", "999999990", I}, Caso{"MG", "062307904008", I},
        // Prefixes the states fix.
        Caso{"AC", "1100482300112", I}, Caso{"DF", "0830000100109", I}, Caso{"MA", "130000385", I},
        Caso{"PA", "169999995", I}, Caso{"MS", "293123451", I}, Caso{"RR", "250066281", I},
        Caso{"RN", "210400401", I}, Caso{"AP", "040123459", I}, Caso{"GO", "129876547", I},
        // Alagoas: the third digit is the kind of company (0, 3, 5, 7 or 8),
        // even when the check digit fits.
        Caso{"AL", "241000041", I},
        // Tocantins: the 3rd and 4th digits are 01, 02, 03 or 99 and stay out of the sum.
        Caso{"TO", "29020227836", V}, Caso{"TO", "29990227836", V}, Caso{"TO", "29040227836", I},
        // Mato Grosso: numbers written short are completed with zeros.
        Caso{"MT", "130000019", V}, Caso{"MT", "0130000019", V}, Caso{"MT", "30000019", I},
        // Amazonas: a sum below 11 gives 11 minus the sum, so no digit fits zero.
        Caso{"AM", "000000000", I}, Caso{"CE", "000000000", V}, Caso{"AM", "000000019", V},
        // Goiás' published exception accepts either digit.
        Caso{"GO", "110944020", V}, Caso{"GO", "110944021", V}, Caso{"GO", "110944022", I},
        // The "P" belongs to São Paulo's rural producers only; without it the
        // number is checked as an ordinary one.
        Caso{"SP", "p011004243002", V}, Caso{"SP", "011004243002", I}, Caso{"MG", "P011004243002", I},
        Caso{"SP", "P0110042430020", I}));

}  // namespace
