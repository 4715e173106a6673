/*
 * Tests the text and document routines of BOModulo: the character filters, the check digits of
 * modulus 10 and 11, and the validation of CNPJ, CPF and state registration. The validators accept
 * punctuated text and judge its digits, which is why many cases repeat one number in several
 * spellings. Several routines refuse long text with an Overflow error, and the exact length
 * differs between them, so both sides of the limit are tested where it matters. Failures are
 * compared by number and by the end of the source, where the routine names itself.
 */
#include "BOModuloDocumentos.h"

#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The routine fails with `numero` and a source that ends with its own place.
void esperaErro(const std::function<void()>& chamada, int32_t numero, const QString& fimDaFonte)
{
    const Erro e = teste::erroDe(chamada);
    EXPECT_EQ(e.numero(), numero);
    EXPECT_TRUE(e.fonte().endsWith(fimDaFonte)) << qPrintable(e.fonte());
}

TEST(RetiraCaracteresEspeciais, MantemEspacoPontuacaoAteABarraDigitosELetrasSemAcento)
{
    // An accented letter is dropped, not replaced by its plain form: "Versão" becomes "Verso".
    EXPECT_EQ(BOModulo::RetiraCaracteresEspeciais(QStringLiteral("Versão 01.00.01")), QStringLiteral("Verso 01.00.01"));
    // The colon comes right after '9' and the at sign right before 'A' in ASCII, so these test the
    // edges of the accepted ranges.
    EXPECT_EQ(BOModulo::RetiraCaracteresEspeciais(QStringLiteral("_a:b@c_")), QStringLiteral("abc"));
    EXPECT_EQ(BOModulo::RetiraCaracteresEspeciais(QStringLiteral(" !\"#$%&'()*+,-./09AZaz")),
              QStringLiteral(" !\"#$%&'()*+,-./09AZaz"));
    EXPECT_EQ(BOModulo::RetiraCaracteresEspeciais(QStringLiteral("\t[\\]^`{|}~\x7f\u00c7\u20ac;?x")), QStringLiteral("x"));
}

// A check digit of one modulus: the routine, the text given, the digit and
// what the routine leaves in its argument.
struct Digito {
    // The parameter is a reference that is not const: the routine rewrites the caller's text, and
    // argumentoDepois says to what.
    uint8_t (*rotina)(QString&);
    const char* texto;
    uint8_t esperado;
    const char* argumentoDepois;
};

// Shared by both moduli; the routine travels in the parameter, so each modulus is just another set
// of values.
class DigitoDoModulo : public testing::TestWithParam<Digito> {};

TEST_P(DigitoDoModulo, DigitoEArgumentoSoComDigitos)
{
    QString texto = QString::fromUtf8(GetParam().texto);
    EXPECT_EQ(GetParam().rotina(texto), GetParam().esperado);
    EXPECT_EQ(texto, QString::fromLatin1(GetParam().argumentoDepois));
}

constexpr auto mod10 = &BOModulo::DigitoVerificadorMod10;
constexpr auto mod11 = &BOModulo::DigitoVerificadorMod11;

// Weights alternate 1, 2 from the right. For "123" that is 3·1 + 2·2 + 1·1 = 8, and 10 - 8 gives
// 2. Letters and signs are skipped, so "a7b" counts as 7 and gives 3.
INSTANTIATE_TEST_SUITE_P(Mod10, DigitoDoModulo,
                         testing::Values(Digito{mod10, "123", 2, "123"}, Digito{mod10, "12-3", 2, "123"},
                                         Digito{mod10, "", 0, ""},
                                         // 9·1 + (5·2 = 10 → 1 + 0): a sum of 10 gives 0
                                         Digito{mod10, "59", 0, "59"}, Digito{mod10, "a7b", 3, "7"}));

// Weights run from 2 to 9 from the right. For "123" that is 3·2 + 2·3 + 1·4 = 16, remainder 5 by
// 11, and 11 - 5 gives 6. In the nine-digit case the 1 weighs 2, so 11 - 2 gives 9; a weight of 10
// would have given 1.
INSTANTIATE_TEST_SUITE_P(Mod11, DigitoDoModulo,
                         testing::Values(Digito{mod11, "123", 6, "123"}, Digito{mod11, "1.2.3", 6, "123"},
                                         Digito{mod11, "", 0, ""},
                                         Digito{mod11, "6", 0, "6"},  // remainder 1 gives 0, not 10
                                         Digito{mod11, "0", 0, "0"},  // remainder 0
                                         // the ninth digit from the right weighs 2 again
                                         Digito{mod11, "100000000", 9, "100000000"}));

TEST(DigitoVerificador, TextoLongoFalhaComOverflowEDeixaOArgumento)
{
    // 255 characters are already too many for both routines. The same texto goes through the two
    // calls, and the last check shows that neither had begun to rewrite it.
    const QString longo(255, u'1');
    QString texto = longo;
    esperaErro([&] { BOModulo::DigitoVerificadorMod10(texto); }, ErroNumero::Overflow,
               QStringLiteral(" -> BOModulo.DigitoVerificadorMod10, "));
    esperaErro([&] { BOModulo::DigitoVerificadorMod11(texto); }, ErroNumero::Overflow,
               QStringLiteral(" -> BOModulo.DigitoVerificadorMod11, "));
    EXPECT_EQ(texto, longo);
}

TEST(RetiraMarcadoCnpjCpf, SoOsDigitosEmOrdem)
{
    EXPECT_EQ(BOModulo::RetiraMarcadoCnpjCpf(QStringLiteral("12.345.678/0001-95 x")), QStringLiteral("12345678000195"));
    EXPECT_EQ(BOModulo::RetiraMarcadoCnpjCpf(QStringLiteral("a-b")), QString());
    // No length limit here, unlike in the check digit routines: 300 digits come back whole.
    EXPECT_EQ(BOModulo::RetiraMarcadoCnpjCpf(QString(300, u'7')), QString(300, u'7'));
}

struct Documento {
    const char* texto;
    bool esperado;
};

// The instances run under the name Casos/ValidarCnpj, so the plain TEST of the same name below
// forms a suite of its own.
class ValidarCnpj : public testing::TestWithParam<Documento> {};

TEST_P(ValidarCnpj, Resultado)
{
    EXPECT_EQ(BOModulo::ValidarCnpj(QString::fromLatin1(GetParam().texto)), GetParam().esperado);
}

// Twelve ones weigh 58 in modulus 11, remainder 3, so the first digit is 8; with it the sum is 78,
// remainder 1, so the second is 0. Ending in 81 or 70 spoils one digit each. Thirteen or fifteen
// digits fail, and fourteen zeros pass because both digits work out to 0.
INSTANTIATE_TEST_SUITE_P(Casos, ValidarCnpj,
                         testing::Values(Documento{"11.111.111/1111-80", true}, Documento{"11111111111180", true},
                                         Documento{"  CNPJ 11111111/1111-80 ", true},
                                         Documento{"11.111.111/1111-81", false},
                                         Documento{"11.111.111/1111-70", false},
                                         Documento{"1111111111180", false}, Documento{"111111111111180", false},
                                         Documento{"00000000000000", true}, Documento{"", false}));

TEST(ValidarCnpj, DuzentosECinquentaECincoCaracteresSemAsPontasFalhamComOverflow)
{
    const QString cnpj = QStringLiteral("11111111111180");
    EXPECT_TRUE(BOModulo::ValidarCnpj(cnpj + QString(240, u'.') + QString(10, u' ')));  // 254 once trimmed
    // 14 digits and 241 dots make 255, the first length refused. Dots count towards the limit,
    // while the spaces at the ends above did not.
    esperaErro([&] { BOModulo::ValidarCnpj(cnpj + QString(241, u'.')); }, ErroNumero::Overflow,
               QStringLiteral(" -> BOModulo.ValidarCnpj, "));
}

class ValidarCPF : public testing::TestWithParam<Documento> {};

TEST_P(ValidarCPF, Resultado)
{
    EXPECT_EQ(BOModulo::ValidarCPF(QString::fromLatin1(GetParam().texto)), GetParam().esperado);
}

// For 123456789 the sums are 210, remainder 1, digit 0, and then 255, remainder 2, digit 9. Eleven
// zeros are refused although the arithmetic would accept them, but eleven ones pass. With twelve
// or fourteen digits the number still passes when its first eleven are valid; ten or fifteen fail.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarCPF,
    testing::Values(Documento{"123.456.789-09", true}, Documento{"12345678909", true},
                    Documento{"CPF: 123 456 789 / 09", true}, Documento{"123.456.789-00", false},
                    Documento{"123.456.789-19", false}, Documento{"00000000009", false},
                    Documento{"00000000000", false}, Documento{"11111111111", true},
                    Documento{"123456789091", true}, Documento{"12345678909123", true},
                    Documento{"123456789091234", false}, Documento{"1234567890", false}, Documento{"", false}));

TEST(ValidarCPF, MaisDeDuzentosECinquentaECincoCaracteresFalhamComOverflow)
{
    const QString cpf = QStringLiteral("12345678909");
    // 11 + 244 = 255 characters still pass and 256 fail, one more than for the CNPJ; here the
    // spaces at the end count too.
    EXPECT_TRUE(BOModulo::ValidarCPF(cpf + QString(244, u' ')));
    esperaErro([&] { BOModulo::ValidarCPF(cpf + QString(245, u' ')); }, ErroNumero::Overflow,
               QStringLiteral(" -> BOModulo.ValidarCPF, "));
}

TEST(ValidarInscricaoEstadual, VaziaOuSemEstadoEFalsa)
{
    EXPECT_FALSE(BOModulo::ValidarInscricaoEstadual(QString(), QStringLiteral("SP")));
    EXPECT_FALSE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("110042490114"), QString()));
}

// The same number can be valid in one state and not in another: the one accepted for SP is refused
// for MG.
TEST(ValidarInscricaoEstadual, PontuacaoChegaAoEstadoComoDigitos)
{
    EXPECT_TRUE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("110.042.490.114"), QStringLiteral("SP")));
    EXPECT_TRUE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("062.307.904/0081"), QStringLiteral("MG")));
    EXPECT_FALSE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("062.307.904/0082"), QStringLiteral("MG")));
    EXPECT_FALSE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("110.042.490.114"), QStringLiteral("MG")));
}

// The P has to survive the digit filter, since it marks the rural producer format. Lower case and
// a leading space are accepted, in the state as well as in the number.
TEST(ValidarInscricaoEstadual, ProdutorRuralPaulistaGuardaOP)
{
    EXPECT_TRUE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("P-01100424.3/002"), QStringLiteral("SP")));
    EXPECT_TRUE(BOModulo::ValidarInscricaoEstadual(QStringLiteral(" p-01100424.3/002"), QStringLiteral("sp")));
    EXPECT_FALSE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("P-01100424.4/002"), QStringLiteral("SP")));
}

// The word for an exempt taxpayer gives false in both states, so code that accepts exemption has
// to look for it separately.
TEST(ValidarInscricaoEstadual, IsentoNaoEInscricao)
{
    EXPECT_FALSE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("ISENTO"), QStringLiteral("SP")));
    EXPECT_FALSE(BOModulo::ValidarInscricaoEstadual(QStringLiteral("isento"), QStringLiteral("MG")));
}

TEST(ValidarInscricaoEstadual, TextoLongoFalhaNoFiltroDeDigitos)
{
    const Erro e = teste::erroDe([] { BOModulo::ValidarInscricaoEstadual(QString(255, u'1'), QStringLiteral("SP")); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    // The whole source is compared here: the inner filter comes first and the routine that called
    // it is added after.
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> DALModulo.RetiraCaracteresNaoNumericos, "
                                        " -> BOModulo.ValidarInscricaoEstadual, "));
}

}  // namespace
