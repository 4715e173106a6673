#include "AssinaturaDigital.h"
#include "AssinaturaEAD.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

using namespace teste;

namespace {

// An RSA-1024 key made for the test, its modulus and private exponent in the
// program folder's settings.
class AssinaturaDigital : public ::testing::Test {
protected:
    AssinaturaDigital()
    {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(1024), &EVP_PKEY_free);
        modulo = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_N);
        expoentePrivado = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_D);
        expoentePublico = parametro(chave.get(), OSSL_PKEY_PARAM_RSA_E);
        configurar(modulo, expoentePrivado);
    }

    static QString parametro(EVP_PKEY* chave, const char* nome)
    {
        BIGNUM* bn = nullptr;
        EVP_PKEY_get_bn_param(chave, nome, &bn);
        char* hex = BN_bn2hex(bn);
        QString texto = QString::fromLatin1(hex).rightJustified(256, u'0');
        OPENSSL_free(hex);
        BN_free(bn);
        return texto;
    }

    void configurar(const QString& m, const QString& d)
    {
        QFile ini(pasta.caminho(QStringLiteral("Vexo.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[EAD]\r\nDs_ChaveEADModulo=" + m + "\r\nDs_ChaveEADExpoente=" + d + "\r\n").toLatin1());
    }

    QString arquivo(const QByteArray& conteudo)
    {
        const QString caminho = pasta.caminho(QStringLiteral("fiscal.txt"));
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

    // Whether the file's last line signs the bytes before it under the
    // public key.
    bool confere(const QByteArray& arquivo)
    {
        const qsizetype ead = arquivo.lastIndexOf("EAD");
        if (ead < 0 || arquivo.size() - ead != 3 + 256 + 2)
            return false;
        BIGNUM* s = nullptr;
        BIGNUM* n = nullptr;
        BIGNUM* e = nullptr;
        BN_hex2bn(&s, arquivo.mid(ead + 3, 256).constData());
        BN_hex2bn(&n, modulo.toLatin1().constData());
        BN_hex2bn(&e, expoentePublico.toLatin1().constData());
        BIGNUM* m = BN_new();
        BN_CTX* ctx = BN_CTX_new();
        BN_mod_exp(m, s, e, n, ctx);
        QByteArray bloco(128, '\0');
        BN_bn2binpad(m, reinterpret_cast<unsigned char*>(bloco.data()), 128);
        for (BIGNUM* b : {s, n, e, m})
            BN_free(b);
        BN_CTX_free(ctx);
        return bloco == AssinaturaEAD::blocoDoResumo(arquivo.left(ead), 128);
    }

    PastaDeProgramaTemporaria pasta;
    QString modulo;
    QString expoentePrivado;
    QString expoentePublico;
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

TEST_F(AssinaturaDigital, ChaveRuimRecusadaComAFonteDaRotina)
{
    const QString curta = modulo.left(200);
    const QString naoHexadecimal = QString(modulo).replace(0, 1, u'G');
    for (const auto& [m, d] : {std::pair{curta, expoentePrivado}, std::pair{naoHexadecimal, expoentePrivado},
                                std::pair{modulo, QString()}}) {
        configurar(m, d);
        QString caminho = arquivo("E1ABC\r\n");
        bool quebra = true;
        const Erro e = erroDe([&] { Criptografia::AssinarArquivoDigitalmente(caminho, quebra); });
        EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040660u);
        EXPECT_EQ(e.descricao(), "Erro na assinatura do arquivo");
        EXPECT_EQ(e.fonte(), "Criptografia.AssinarArquivoDigitalmente -> Criptografia.AssinarArquivoDigitalmente");
        // The line break asked for stays; nothing else is written.
        EXPECT_EQ(ler(caminho), "E1ABC\r\n\r\n\r\n");
    }
}

}  // namespace
