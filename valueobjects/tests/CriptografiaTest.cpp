#include "ComponenteCifra.h"
#include "Criptografia.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "PastaNoAmbiente.h"
#include "RegistroAplicacao.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using teste::erroDe;

// A component that reports a code of its own choosing.
class ComponenteComCodigo : public ComponenteCifra {
public:
    explicit ComponenteComCodigo(int32_t codigo) : m_codigo(codigo) {}
    QString Encrypt(const QString&, int32_t, const QString&) override
    {
        definirUltimoErro(m_codigo);
        return QStringLiteral("devolvido");
    }

private:
    int32_t m_codigo;
};

// Per-user settings of a folder of the test's own, so the machine's do not count.
class CriptografiaTest : public ::testing::Test {
protected:
    teste::PastaNoAmbiente config{"XDG_CONFIG_HOME"};
};

}  // namespace

TEST_F(CriptografiaTest, VazioViraUmBrancoTambemNaVariavelDoChamador)
{
    QString texto;
    const QString cifrado = Criptografia::Encriptar(texto);
    EXPECT_EQ(texto, QLatin1String(" "));
    QString volta = cifrado;
    EXPECT_EQ(Criptografia::Desencriptar(volta), QLatin1String(" "));

    QString vazio;
    const Erro e = erroDe([&] { Criptografia::Desencriptar(vazio); });
    EXPECT_EQ(vazio, QLatin1String(" "));  // one blank went to the component, not the empty text
    EXPECT_EQ(e.descricao(), QLatin1String("Base64 decode error"));
}

TEST_F(CriptografiaTest, IdaEVoltaComAcentosEOMaisLongoQueCabe)
{
    for (const QString& t : {QStringLiteral("Ação, pão e café"), QStringLiteral("12345678"), QString(173, u'é')}) {
        const QString cifrado = Criptografia::Encriptar(t);
        EXPECT_LE(cifrado.size(), 254);
        EXPECT_EQ(Criptografia::Desencriptar(cifrado), t);
    }
    EXPECT_GT(Criptografia::Encriptar(QString(174, u'é')).size(), 254);
}

TEST_F(CriptografiaTest, TextoClaroERecusadoComAFonteDoModulo)
{
    struct Caso { const char* texto; const char* descricao; };
    const Caso casos[] = {
        {"senha123", "Malformed input"},
        {"minha senha", "Base64 decode error"},
        {"abcdefghijklmnopqrstuvwxyz012345", "Decrypt error."},
    };
    for (const Caso& c : casos) {
        const Erro e = erroDe([&] { Criptografia::Desencriptar(QString::fromLatin1(c.texto)); });
        EXPECT_EQ(e.numero(), ErroNumero::ChaveNaoInformada) << c.texto;
        EXPECT_EQ(e.descricao(), QLatin1String(c.descricao)) << c.texto;
        EXPECT_EQ(e.fonte(), QLatin1String("Desencriptar -> Criptografia.Desencriptar")) << c.texto;
    }
    const Erro e = erroDe([] { Criptografia::Encriptar(QStringLiteral("日本")); });
    EXPECT_EQ(e.descricao(), QLatin1String("Malformed input"));
    EXPECT_EQ(e.fonte(), QLatin1String("Encriptar -> Criptografia.Encriptar"));
}

TEST_F(CriptografiaTest, ChaveDoAmbiente)
{
    const QString comPadrao = Criptografia::Encriptar(QStringLiteral("segredo"));
    EXPECT_EQ(Criptografia::ChaveConfigurada(), QLatin1String("tevibrasodunemix"));
    {
        const teste::VariavelDeAmbiente chave("VEXO_CHAVE_CIFRA", QStringLiteral("zyxwvutsrqponmlk"));
        EXPECT_EQ(Criptografia::ChaveConfigurada(), QLatin1String("zyxwvutsrqponmlk"));
        const QString comOutra = Criptografia::Encriptar(QStringLiteral("segredo"));
        EXPECT_NE(comOutra, comPadrao);
        EXPECT_EQ(Criptografia::Desencriptar(comOutra), QLatin1String("segredo"));
        EXPECT_EQ(erroDe([&] { Criptografia::Desencriptar(comPadrao); }).descricao(), QLatin1String("Decrypt error."));
    }
    {
        const teste::VariavelDeAmbiente curta("VEXO_CHAVE_CIFRA", QStringLiteral("curta"));
        const Erro e = erroDe([] { Criptografia::Encriptar(QStringLiteral("segredo")); });
        EXPECT_EQ(e.descricao(), QLatin1String("Key is too short"));
    }
}

TEST_F(CriptografiaTest, ChaveDasConfiguracoesDoUsuarioEAVariavelPorCima)
{
    const QString comPadrao = Criptografia::Encriptar(QStringLiteral("segredo"));
    RegistroAplicacao::SaveSetting(QStringLiteral("Vexo"), QStringLiteral("Cifra"), QStringLiteral("Chave"),
                                   QStringLiteral("qwertyuiopasdfgh"));
    EXPECT_EQ(Criptografia::ChaveConfigurada(), QLatin1String("qwertyuiopasdfgh"));
    EXPECT_NE(Criptografia::Encriptar(QStringLiteral("segredo")), comPadrao);
    {
        const teste::VariavelDeAmbiente chave("VEXO_CHAVE_CIFRA", QStringLiteral("zyxwvutsrqponmlk"));
        EXPECT_EQ(Criptografia::ChaveConfigurada(), QLatin1String("zyxwvutsrqponmlk"));
    }
}

TEST_F(CriptografiaTest, CodigoDoComponenteSemMensagemNaoELevantado)
{
    ComponenteComCodigo semMensagem(140);
    EXPECT_EQ(Criptografia::cifrarCom(semMensagem, QStringLiteral("x")), QLatin1String("devolvido"));

    ComponenteComCodigo comMensagem(119);
    const Erro e = erroDe([&] { Criptografia::cifrarCom(comMensagem, QStringLiteral("x")); });
    EXPECT_EQ(e.descricao(), QLatin1String("Bad key."));
    EXPECT_EQ(e.fonte(), QLatin1String("Encriptar"));

    ComponenteComCodigo grande(70000);
    EXPECT_EQ(erroDe([&] { Criptografia::cifrarCom(grande, QStringLiteral("x")); }).numero(), ErroNumero::Overflow);
}

namespace {


// RFC 1321's vectors, and bytes a text reading would spoil (CR LF, NUL, 0xFF).
TEST(Criptografia, Md5DosBytesDoArquivo)
{
    teste::PastaDeProgramaTemporaria pasta;
    const struct {
        QByteArray bytes;
        const char* digesto;
    } casos[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {QByteArray("a\r\n\0\xff", 5), "b415324820f59424e6aa22333adffcb6"},
    };
    const QString arquivo = pasta.caminho(QStringLiteral("ZAV"));
    for (const auto& caso : casos) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(caso.bytes);
        f.close();
        EXPECT_EQ(Criptografia::ObterMd5deArquivo(arquivo).toStdString(), caso.digesto) << caso.bytes.toHex().data();
    }
}

TEST(Criptografia, ArquivoAusenteLancaComAFonte)
{
    teste::PastaDeProgramaTemporaria pasta;
    const Erro e = teste::erroDe([&] { Criptografia::ObterMd5deArquivo(pasta.caminho(QStringLiteral("nada.dll"))); });
    EXPECT_EQ(e.numero(), ErroNumero::ArquivoNaoEncontrado);
    EXPECT_EQ(e.fonte().toStdString(), " -> Criptografia.ObterMd5deArquivo");
}

}  // namespace
