/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions. Decoding is
 * compared byte by byte with iconv, then all 256 bytes make a round trip, and fixed samples pin
 * the results without iconv. The last test separates the two encoders on text the page cannot
 * hold: one raises Overflow, the other writes a question mark.
 */
#include "Cp1252.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <optional>

namespace {

// glibc's own table, as an independent reference; it leaves the five
// undefined bytes out.
std::optional<char32_t> decodificarPeloIconv(unsigned char byte)
{
    // Naming the byte order keeps iconv from writing a byte order mark, so the single output unit
    // is the character itself. Reading it straight from saida assumes a little-endian host.
    iconv_t cd = iconv_open("UTF-32LE", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char entrada[1] = {static_cast<char>(byte)};
    char32_t saida = 0;
    char* pe = entrada;
    auto* ps = reinterpret_cast<char*>(&saida);
    size_t le = 1, ls = sizeof saida;
    // An undefined byte makes iconv return -1. The result is kept until the descriptor is closed,
    // so both outcomes release it.
    const size_t r = iconv(cd, &pe, &le, &ps, &ls);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return std::nullopt;
    return saida;
}

// decodificarPeloIconv gives nullopt both for an undefined byte and for a missing converter.
// Without this separate check, a system lacking the converter would make the test expect U+0080
// for byte 0x80 instead of the euro sign.
bool iconvDisponivel()
{
    iconv_t cd = iconv_open("UTF-32LE", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(cd);
    return true;
}

}  // namespace

TEST(Cp1252, DecodificaComoATabelaDaGlibc)
{
    if (!iconvDisponivel())
        GTEST_SKIP() << "glibc sem o módulo CP1252";
    for (int b = 0; b < 256; ++b) {
        const QString c = Cp1252::decodificar(QByteArray(1, static_cast<char>(b)));
        ASSERT_EQ(c.size(), 1);
        const std::optional<char32_t> referencia = decodificarPeloIconv(static_cast<unsigned char>(b));
        const char32_t esperado = referencia ? *referencia : char32_t(b);  // undefined: same code point
        EXPECT_EQ(c.at(0).unicode(), esperado) << "byte 0x" << std::hex << b;
    }
}

TEST(Cp1252, TodoByteVoltaIntacto)
{
    // Includes byte 0 and the five undefined bytes, so neither encoder may stop at a zero or
    // replace a byte that came from decoding.
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(static_cast<char>(b));
    const QString texto = Cp1252::decodificar(todos);
    EXPECT_EQ(texto.size(), 256);
    EXPECT_EQ(Cp1252::codificar(texto), todos);
    EXPECT_EQ(Cp1252::codificarComSubstituicao(texto), todos);
}

TEST(Cp1252, CaracteresConhecidos)
{
    struct Caso { const char16_t* texto; const char* bytes; };
    for (const Caso c : {
             Caso{u"AÇÃO", "\x41\xC7\xC3\x4F"},
             {u"R$ 1.234,56 €", "R$ 1.234,56 \x80"},
             {u"“Ÿ” – ‰ š ™", "\x93\x9F\x94 \x96 \x89 \x9A \x99"},
             {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
             {u"", ""},
         }) {
        const QString texto = QString::fromUtf16(c.texto);
        EXPECT_EQ(Cp1252::codificar(texto), QByteArray(c.bytes)) << texto.toStdString();
        EXPECT_EQ(Cp1252::decodificar(QByteArray(c.bytes)), texto) << texto.toStdString();
    }
}

TEST(Cp1252, CaractereForaDaPagina)
{
    struct Caso { const char16_t* texto; const char* substituido; };
    // One bad character is enough for codificar to refuse the whole text, as in a→b. In the last
    // row Œ and œ do have bytes, 0x8C and 0x9C, and just U+0100 is replaced.
    for (const Caso c : {
             Caso{u"Ω", "?"},
             {u"a→b", "a?b"},
             {u"\u0080", "?"},        // the C1 control whose byte holds the euro
             {u"x\U0001F600y", "x??y"},  // one '?' per UTF-16 unit keeps the length
             {u"Œœ\u0100", "\x8C\x9C?"},
         }) {
        const QString texto = QString::fromUtf16(c.texto);
        EXPECT_EQ(Cp1252::codificarComSubstituicao(texto), QByteArray(c.substituido)) << texto.toStdString();
        const Erro e = teste::erroDe([&] { Cp1252::codificar(texto); });
        EXPECT_EQ(e.numero(), ErroNumero::Overflow) << texto.toStdString();
    }
}
