#include "AssinaturaDigital.h"
#include "ChaveEADDeTeste.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace teste;

namespace {

// A key of the test in the program folder's settings.
class AssinaturaDigital : public ::testing::Test {
protected:
    AssinaturaDigital() { chave.configurar(pasta.caminho()); }

    void configurar(const QString& m, const QString& d) { ChaveEADDeTeste::configurar(pasta.caminho(), m, d); }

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

TEST_F(AssinaturaDigital, ChaveRuimRecusadaComAFonteDaRotina)
{
    const QString curta = chave.modulo.left(200);
    const QString naoHexadecimal = QString(chave.modulo).replace(0, 1, u'G');
    for (const auto& [m, d] : {std::pair{curta, chave.expoentePrivado},
                                std::pair{naoHexadecimal, chave.expoentePrivado}, std::pair{chave.modulo, QString()}}) {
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
