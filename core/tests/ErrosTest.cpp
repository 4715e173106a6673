/*
 * Checks the table of error texts, the errors raised for cipher codes, the wrapper that guards a
 * member's body and the Portuguese runtime messages. Most tests let the code throw and catch the
 * result with erroDe, then compare number, text and source. In the wrapper tests a failure is
 * saved in a ModuloErro, the cleanup runs, and the error leaves with the member's name added to
 * its source.
 */
#include "CapturaErro.h"
#include "Erro.h"
#include "Erros.h"
#include "ErroLancado.h"
#include "ProtegerMembro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

namespace {

using teste::erroDe;

// Lets the tests write error numbers in hexadecimal. Those with the top bit set become negative
// here: 0x80040201 is passed on as -2147220991.
QString descricao(uint32_t numero)
{
    return Erros::RetornaDescricaoErro(static_cast<int32_t>(numero));
}

}  // namespace

// The two rows the data access reads, one of each band, and numbers that
// have no row: the generic refusal and validation, the gap before the
// printer's row, a database error, a runtime error.
TEST(Erros, RetornaDescricaoErroDasLinhasEVazioSemLinha)
{
    struct Caso { uint32_t numero; const char* texto; };
    // An empty text is the answer for a number without a row, not an error. Callers that need a
    // message have to test for it.
    const Caso casos[] = {
        {0x80040201, "Nao informado identificador do registro (chave, codigo ou PK ...)"},
        {0x80040202, "Registro nao encontrado"},
        {0x8004026F, "Abastecimento baixado anteriormente"},
        {0x800402CA, "Estoque insuficiente"},
        {0x8004032C, "CPF ou CNPJ inválido"},
        {0x800405E8, "Erro na leitura do encerrante"},
        {0x80040601, "Função não suportada pelo modelo de ECF utilizado"},
        {0x80040655, "Erro quando gerava o arquivo de solicitacao TecBan"},
        {0x80040660, ""}, {0x80040661, ""}, {0x80040600, ""}, {0x80040E2F, ""}, {13, ""}, {0, ""}, {0xFFFFFFFF, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(descricao(c.numero), QString::fromUtf8(c.texto)) << std::hex << c.numero;
}

// Every row lies in a band the layers raise, holds a text, and answers only
// to its whole number: the same low word under another facility or
// severity has no row.
TEST(Erros, LinhasSoNasFaixasDoSistema)
{
    // Both ends are inclusive. A band is a limit and not a promise of rows: 0x80040660 and
    // 0x80040661 lie in the last one and have no text.
    const std::pair<uint32_t, uint32_t> faixas[] = {
        {0x80040201, 0x80040336}, {0x800405E8, 0x80040601}, {0x8004064C, 0x80040661}};
    int linhas = 0;
    for (uint32_t numero = 0x80040000; numero <= 0x8004FFFF; ++numero) {
        const QString texto = descricao(numero);
        if (texto.isEmpty())
            continue;
        ++linhas;
        EXPECT_TRUE(std::any_of(std::begin(faixas), std::end(faixas),
                                [&](const auto& f) { return numero >= f.first && numero <= f.second; }))
            << std::hex << numero;
        EXPECT_FALSE(texto.trimmed().isEmpty()) << std::hex << numero;
        // A replacement character would mean that accented text was stored in one encoding and
        // decoded as another.
        EXPECT_FALSE(texto.contains(QChar::ReplacementCharacter)) << std::hex << numero;
        // For 0x80040202 this tries 0x80030202, 0x80050202, 0x00040202 and plain 0x0202, so a
        // lookup that masks off the high word fails.
        for (const uint32_t alto : {0x80030000u, 0x80050000u, 0x00040000u, 0u})
            EXPECT_TRUE(descricao(alto | (numero & 0xFFFF)).isEmpty()) << std::hex << (alto | (numero & 0xFFFF));
    }
    // Keeps the loop from passing on an empty table. Eight is the number of rows with a text in
    // the test above.
    EXPECT_GE(linhas, 8);
}

TEST(Erros, DispararErroActiveCriptSoParaCodigoConhecido)
{
    struct Caso { int16_t codigo; const char* mensagem; };
    // All known codes raise the same error number, so just the description tells them apart. The
    // first argument becomes the source unchanged.
    const Caso conhecidos[] = {
        {101, "Invalid key size."}, {112, "Decrypt error."}, {121, "Error generating public key."},
        {123, "Unknown error while encryption."}, {127, "Malformed input"}, {128, "Base64 decode error"},
        {130, "Key is too short"}, {132, "Sign verify error"},
    };
    for (const Caso& c : conhecidos) {
        const Erro e = erroDe([&] { Erros::DispararErroActiveCript(QStringLiteral("Encriptar"), c.codigo); });
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada) << c.codigo;
        EXPECT_EQ(e.descricao(), QLatin1String(c.mensagem));
        EXPECT_EQ(e.fonte(), QLatin1String("Encriptar"));
    }
    // Tries zero, the neighbours 100 and 133, the gap at 122 and extreme values. An unknown code
    // returns normally, so a caller cannot take the return as proof of success.
    for (const int16_t codigo : {0, 100, 122, 133, -1, 32767})
        EXPECT_NO_THROW(Erros::DispararErroActiveCript(QStringLiteral("Desencriptar"), codigo)) << codigo;
}

// The member name is appended after the existing source, so a chain of wrapped calls reads from
// the origin outwards: S becomes S -> Criptografia.Encriptar. Number, text, help file and help
// context pass through untouched.
TEST(ProtegerMembro, RelancaOErroSalvoComOMembroNoFimDaFonte)
{
    ModuloErro modulo;
    bool limpou = false;
    const Erro e = erroDe([&] {
        protegerMembro(modulo, "Criptografia", "Encriptar",
                       [] { throw Erro(42, QStringLiteral("falhou"), QStringLiteral("S"), QStringLiteral("a.hlp"), 7); },
                       [&] { limpou = true; });
    });
    EXPECT_TRUE(limpou);
    EXPECT_EQ(e.numero(), 42);
    EXPECT_EQ(e.descricao(), QLatin1String("falhou"));
    EXPECT_EQ(e.fonte(), QLatin1String("S -> Criptografia.Encriptar"));
    EXPECT_EQ(e.arquivoAjuda(), QLatin1String("a.hlp"));
    EXPECT_EQ(e.contextoAjuda(), 7);
    EXPECT_EQ(modulo.salvo().fonte(), QLatin1String("S"));  // the saved copy stays as captured
}

// Cleanup belongs to the failure path alone. A body that succeeds must release what it opened by
// itself.
TEST(ProtegerMembro, SemFalhaDevolveOValorENaoLimpa)
{
    ModuloErro modulo;
    bool limpou = false;
    EXPECT_EQ(protegerMembro(modulo, "C", "M", [] { return 5; }, [&] { limpou = true; }), 5);
    EXPECT_FALSE(limpou);
}

// When the cleanup throws as well, its error replaces the first one for the caller, and C.M is not
// added to its source.
TEST(ProtegerMembro, FalhaDaLimpezaSaiComOProprioErro)
{
    ModuloErro modulo;
    const Erro e = erroDe([&] {
        protegerMembro(modulo, "C", "M", [] { throw Erro(42, QStringLiteral("primeiro")); },
                       [] { throw Erro(3704, QStringLiteral("fechado"), QStringLiteral(" -> VOSistema.FecharConexao, ")); });
    });
    EXPECT_EQ(e.numero(), 3704);
    EXPECT_EQ(e.fonte(), QLatin1String(" -> VOSistema.FecharConexao, "));
}

// With no cleanup given, a foreign exception still leaves as a numbered error. It brings no source
// of its own, so the text starts with the arrow.
TEST(ProtegerMembro, FalhaQueNaoEErroNumeradoViraErroDeAutomacao)
{
    ModuloErro modulo;
    const Erro e = erroDe([&] { protegerMembro(modulo, "C", "M", []() -> int { throw std::runtime_error("x"); }); });
    EXPECT_EQ(e.numero(), ErroNumero::ErroDeAutomacao);
    EXPECT_EQ(e.fonte(), QLatin1String(" -> C.M"));
}

// The program runs on Brazilian desks: the runtime's own errors reach the
// operator's message box in Portuguese.
TEST(ErroDoRuntime, TextosEmPortugues)
{
    const std::pair<int32_t, const char*> casos[] = {
        {ErroNumero::ArgumentoInvalido, "Chamada de procedimento ou argumento inválido"},
        {ErroNumero::Overflow, "Estouro"},
        {ErroNumero::TipoIncompativel, "Tipos incompatíveis"},
        {ErroNumero::ArquivoNaoEncontrado, "Arquivo não encontrado"},
        {ErroNumero::ObjetoNaoDefinido, "Variável de objeto ou variável do bloco With não definida"},
        {ErroNumero::UsoInvalidoDeNull, "Uso inválido de Nulo"},
    };
    for (const auto& [numero, texto] : casos) {
        const Erro e = Erro::doRuntime(numero, QStringLiteral("Modulo.Membro"));
        EXPECT_EQ(e.descricao(), QString::fromUtf8(texto)) << numero;
        EXPECT_EQ(e.fonte(), QStringLiteral("Modulo.Membro"));
    }
    try {
        throw std::bad_alloc();
    } catch (...) {
        // Erro::atual is given no argument and works from the exception being handled, so it has
        // to be called inside the catch block.
        EXPECT_EQ(Erro::atual().descricao(), QStringLiteral("Memória insuficiente"));
    }
}
