#include "CapturaErro.h"
#include "Erro.h"
#include "Erros.h"
#include "ProtegerMembro.h"

#include <gtest/gtest.h>

TEST(Erros, RetornaDescricaoErroDaTodaATabelaEVazioSemLinha)
{
    struct Caso { uint32_t numero; const char* texto; };
    const Caso casos[] = {
        {0x80040201, "Nao informado identificador do registro (chave, codigo ou PK ...)"},
        {0x80040202, "Registro nao encontrado"},
        {0x80040267, "Erro no calculo do check sum"},
        {0x80040268, "Erro na consulta do cheque"},
        {0x80040269, "Venda nao liberado ao cliente"},
        {0x8004026A, "Venda nao liberado ao veiculo"},
        {0x8004026B, "Cheque nao consultado"},
        {0x8004026C, "Nao foi autorizado o recebimento do cheque"},
        {0x8004026E, "Acesso negado"},
        {0x8004026F, "Abastecimento baixado anteriormente"},
        {0x80040270, "Não autorizado recebimento do cheque"},
        {0x800402CA, "Estoque insuficiente"},
        {0x8004032C, "CPF ou CNPJ inválido"},
        {0x80040333, "Placa não informado ou inválida"},
        {0x80040334, "Cliente não informado ou inválido"},
        {0x80040336, "Data de recebimento não informada ou inválida"},
        {0x800405E8, "Erro na leitura do encerrante"},
        {0x800405E9, "Erro na leitura do encerrante (Erro codigo bico)"},
        {0x800405EA, "Erro na leitura do encerrante (Erro caracter de modo)"},
        {0x800405EB, "Erro na leitura do encerrante (Erro timeout bomba)"},
        {0x800405EC, "Erro na leitura do encerrante (Erro resposta bomba)"},
        {0x800405ED, "Erro na abertura da porta de comunicacao"},
        {0x800405EE, "Erro na comunicacao"},
        {0x800405EF, "Arquivo ini não encontrado ou parâmetro inválido para o nome da porta."},
        {0x800405F0, "Erro no Status da impressora"},
        {0x800405F1, "Parametro invalido na funcao"},
        {0x800405F3, "Aliquota nao cadastrada"},
        {0x800405F4, "Nao houve resposta ao pedido de Conexao(check-express)"},
        {0x800405F5, "Nao houve resposta a consulta check-express"},
        {0x800405F6, "Nao houve resposta ao pedido de Conexao(Serasa)"},
        {0x800405F7, "Nao houve resposta a consulta Serasa"},
        {0x800405F8, "Nao e possivel liberar, bico nao esta bloqueado"},
        {0x800405FF, "Impressora desligada ou cabo desconectado"},
        {0x80040601, "Função não suportada pelo modelo de ECF utilizado"},
        {0x8004064C, "Erro de escrita do arquivo de requisicao TEF"},
        {0x8004064D, "Erro de leitura do arquivo de resposta TEF"},
        {0x8004064E, "Arquivo TEF de resposta nao encontrado"},
        {0x8004064F, "Erro de leitura do arquivo de resposta TEF"},
        {0x80040650, "Erro de escrita do arquivo de requisicao TecBan"},
        {0x80040651, "Erro de leitura do arquivo de resposta TecBan"},
        {0x80040652, "Arquivo TecBan de resposta nao encontrado"},
        {0x80040653, "Erro de leitura do arquivo de resposta TecBan"},
        {0x80040654, "TecBan nao esta ativo"},
        {0x80040655, "Erro quando gerava o arquivo de solicitacao TecBan"},
        // numbers without a row
        {0x80040600, ""}, {0x80040660, ""}, {0x80040661, ""}, {0x80040265, ""}, {0x800405F2, ""},
        {0x80040E2F, ""}, {0, ""}, {13, ""}, {0xFFFFFFFF, ""}, {0x80040200, ""}, {0x80040656, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Erros::RetornaDescricaoErro(static_cast<int32_t>(c.numero)), QString::fromUtf8(c.texto))
            << std::hex << c.numero;
}

TEST(Erros, DispararErroActiveCriptSoParaCodigoConhecido)
{
    struct Caso { int16_t codigo; const char* mensagem; };
    const Caso conhecidos[] = {
        {101, "Invalid key size."}, {112, "Decrypt error."}, {121, "Error generating public key."},
        {123, "Unknown error while encryption."}, {127, "Malformed input"}, {128, "Base64 decode error"},
        {130, "Key is too short"}, {132, "Sign verify error"},
    };
    for (const Caso& c : conhecidos) {
        try {
            Erros::DispararErroActiveCript(QStringLiteral("Encriptar"), c.codigo);
            ADD_FAILURE() << "sem erro para " << c.codigo;
        } catch (const Erro& e) {
            EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada);
            EXPECT_EQ(e.descricao(), QLatin1String(c.mensagem));
            EXPECT_EQ(e.fonte(), QLatin1String("Encriptar"));
        }
    }
    for (const int16_t codigo : {0, 100, 122, 133, -1, 32767})
        EXPECT_NO_THROW(Erros::DispararErroActiveCript(QStringLiteral("Desencriptar"), codigo)) << codigo;
}

namespace {

Erro erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e;
    }
    ADD_FAILURE() << "nenhum erro";
    return {};
}

}  // namespace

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

TEST(ProtegerMembro, SemFalhaDevolveOValorENaoLimpa)
{
    ModuloErro modulo;
    bool limpou = false;
    EXPECT_EQ(protegerMembro(modulo, "C", "M", [] { return 5; }, [&] { limpou = true; }), 5);
    EXPECT_FALSE(limpou);
}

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

TEST(ProtegerMembro, FalhaQueNaoEErroNumeradoViraErroDeAutomacao)
{
    ModuloErro modulo;
    const Erro e = erroDe([&] { protegerMembro(modulo, "C", "M", []() -> int { throw std::runtime_error("x"); }); });
    EXPECT_EQ(e.numero(), ErroNumero::ErroDeAutomacao);
    EXPECT_EQ(e.fonte(), QLatin1String(" -> C.M"));
}
