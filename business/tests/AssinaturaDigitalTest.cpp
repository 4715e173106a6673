#include "AssinaturaDigital.h"
#include "ArquivoDeChavePrivada.h"
#include "ArquivoIni.h"
#include "ChaveEADDeTeste.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"

#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

using namespace teste;

namespace {

// A key of the test in its own file, named by the program folder's settings.
class AssinaturaDigital : public ::testing::Test {
protected:
    AssinaturaDigital() { chave.configurar(pasta.caminho()); }

    QString arquivo(const QByteArray& conteudo, const QString& nome = QStringLiteral("fiscal.txt"))
    {
        const QString caminho = pasta.caminho(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }

    static QByteArray ler(const QString& caminho)
    {
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    QString assinar(const QByteArray& conteudo)
    {
        QString caminho = arquivo(conteudo);
        bool quebra = false;
        return Criptografia::AssinarArquivoDigitalmente(caminho, quebra);
    }

    void ajustar(const char16_t* chaveDoAjuste, const QString& valor)
    {
        ArquivoIni::gravarPerfil(pasta.caminho(QStringLiteral("Vexo.ini")), u"EAD", chaveDoAjuste, valor);
    }

    bool confere(const QByteArray& assinado) const { return chave.confere(assinado); }

    PastaDeProgramaTemporaria pasta;
    ChaveEADDeTeste chave;
};

TEST_F(AssinaturaDigital, ComESemQuebraDeLinhaAssinaOQueOArquivoTem)
{
    const QByteArray conteudo = "E1ABC\r\nE2DEF\r\n";
    for (bool quebra : {false, true}) {
        SCOPED_TRACE(quebra);
        QString caminho = arquivo(conteudo);
        bool ic = quebra;
        const QString resultado = Criptografia::AssinarArquivoDigitalmente(caminho, ic);
        const QByteArray assinado = ler(caminho);
        const QByteArray antes = quebra ? conteudo + "\r\n\r\n" : conteudo;
        EXPECT_EQ(assinado.size(), antes.size() + 3 + 256 + 2);
        EXPECT_TRUE(assinado.startsWith(antes));
        EXPECT_EQ(resultado.size(), 256);
        EXPECT_EQ(assinado.mid(antes.size() + 3, 256), resultado.toLatin1());
        EXPECT_TRUE(confere(assinado));
    }
}

TEST_F(AssinaturaDigital, ByteAlteradoNaoConfere)
{
    QString caminho = arquivo("E1ABC\r\n");
    bool quebra = false;
    Criptografia::AssinarArquivoDigitalmente(caminho, quebra);
    QByteArray assinado = ler(caminho);
    ASSERT_TRUE(confere(assinado));
    assinado[2] = 'X';
    EXPECT_FALSE(confere(assinado));
}

// The signature is byte for byte the one the padding written by hand and the
// bare private exponent gave.
TEST_F(AssinaturaDigital, AssinaturaIgualAoCaminhoFeitoAMao)
{
    for (const QByteArray& conteudo : {QByteArray(), QByteArray("E1ABC\r\n"), QByteArray(70000, '\x9c')}) {
        SCOPED_TRACE(conteudo.size());
        EXPECT_EQ(assinar(conteudo).toLatin1(), chave.assinaturaAMao(conteudo));
    }
}

// What the tax authority's tools do: OpenSSL's own check against the public key.
TEST_F(AssinaturaDigital, OpensslConfereComAChavePublica)
{
    const QByteArray conteudo = "E1ABC\r\nE2DEF\r\n";
    const QString digitos = assinar(conteudo);
    const QString publica = arquivo(chave.pemPublico, QStringLiteral("publica.pem"));
    const QString assinatura = arquivo(QByteArray::fromHex(digitos.toLatin1()), QStringLiteral("assinatura.bin"));
    const QString dados = arquivo(conteudo, QStringLiteral("dados.txt"));
    const auto verificar = [&](const QString& arquivoDeDados) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-md5"),
                                                   QStringLiteral("-verify"), publica, QStringLiteral("-signature"),
                                                   assinatura, arquivoDeDados});
        EXPECT_TRUE(openssl.waitForFinished(30000));
        return std::pair{openssl.exitCode(), openssl.readAllStandardOutput().trimmed()};
    };
    EXPECT_EQ(verificar(dados), std::pair(0, QByteArray("Verified OK")));
    EXPECT_NE(verificar(arquivo("E1ABD\r\nE2DEF\r\n", QStringLiteral("outro.txt"))).first, 0);
}

// Each refusal names what is wrong with the key; the line break asked for
// stays and nothing else is written.
TEST_F(AssinaturaDigital, ChaveRecusadaDizPorQue)
{
    const QString arquivoDaChave = pasta.caminho(QStringLiteral("chave-ead.pem"));
    const struct {
        const char* caso;
        std::function<void()> preparar;
        QString motivo;
    } casos[] = {
        {"legivel por outros",
         [&] {
             QFile::setPermissions(arquivoDaChave, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                       | QFile::ReadOther);
         },
         QStringLiteral("o arquivo da chave %1 pode ser lido por outros usuários (modo 0644); deixe-o só para o "
                        "dono com chmod 600 %1")
             .arg(arquivoDaChave)},
        {"so o grupo",
         [&] { QFile::setPermissions(arquivoDaChave, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup); },
         QStringLiteral("o arquivo da chave %1 pode ser lido por outros usuários (modo 0640); deixe-o só para o "
                        "dono com chmod 600 %1")
             .arg(arquivoDaChave)},
        {"nao e chave", [&] { ArquivoDeChavePrivada::gravar(arquivoDaChave, "nada"); },
         QStringLiteral("o arquivo da chave %1 não contém uma chave privada RSA de 1024 bits").arg(arquivoDaChave)},
        {"chave de 2048 bits", [&] { ArquivoDeChavePrivada::gravar(arquivoDaChave, ArquivoDeChavePrivada::gerarRSA(2048)); },
         QStringLiteral("o arquivo da chave %1 não contém uma chave privada RSA de 1024 bits").arg(arquivoDaChave)},
        {"arquivo ausente", [&] { QFile::remove(arquivoDaChave); },
         QStringLiteral("o arquivo da chave %1 não pôde ser aberto").arg(arquivoDaChave)},
        {"nenhum arquivo indicado", [&] { ajustar(u"Ds_ArquivoChaveEAD", QString()); },
         QStringLiteral("não foi indicado o arquivo da chave EAD (Ds_ArquivoChaveEAD da seção [EAD] do Vexo.ini)")},
        {"expoente ainda no ini", [&] { ajustar(u"Ds_ChaveEADExpoente", chave.expoentePrivado); },
         QStringLiteral("a chave privada EAD está em texto aberto no Vexo.ini (Ds_ChaveEADExpoente da seção [EAD]): "
                        "grave a chave num arquivo PEM legível só pelo dono (chmod 600), indique-o em "
                        "Ds_ArquivoChaveEAD da seção [EAD] e apague Ds_ChaveEADExpoente do Vexo.ini")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        chave.configurar(pasta.caminho());
        ajustar(u"Ds_ChaveEADExpoente", QString());
        c.preparar();
        QString caminho = arquivo("E1ABC\r\n");
        bool quebra = true;
        const Erro e = erroDe([&] { Criptografia::AssinarArquivoDigitalmente(caminho, quebra); });
        EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040660u);
        EXPECT_EQ(e.descricao(), "Erro na assinatura do arquivo: " + c.motivo);
        EXPECT_EQ(e.fonte(), "Criptografia.AssinarArquivoDigitalmente -> Criptografia.AssinarArquivoDigitalmente");
        EXPECT_EQ(ler(caminho), "E1ABC\r\n\r\n\r\n");
    }
}

}  // namespace
