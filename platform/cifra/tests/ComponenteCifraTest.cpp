#include "ComponenteCifra.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString chave = QStringLiteral("tevibrasodunemix");
const QString outraChave = QStringLiteral("abcdefghijklmnop");
constexpr int32_t siv = ComponenteCifra::algoritmoSiv;

}  // namespace

TEST(ComponenteCifra, IdaEVoltaDeterministicaEmUmaLinhaImprimivel)
{
    ComponenteCifra c;
    const QString textos[] = {QStringLiteral(" "), QStringLiteral("Ação, pão e café: 1.234,56 €"),
                              QString(173, u'x'), QStringLiteral("linha\r\nquebrada\t")};
    const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    for (const QString& t : textos) {
        const QString cifrado = c.Encrypt(t, siv, chave);
        EXPECT_EQ(c.LastError(), 0);
        EXPECT_TRUE(base64.match(cifrado).hasMatch()) << cifrado.toStdString();
        EXPECT_EQ(cifrado.size(), ComponenteCifra::tamanhoCifrado(t.size()));
        EXPECT_EQ(c.Encrypt(t, siv, chave), cifrado);
        EXPECT_NE(c.Encrypt(t, siv, outraChave), cifrado);
        EXPECT_EQ(c.Decrypt(cifrado, siv, chave), t);
        EXPECT_EQ(c.LastError(), 0);
    }
}

TEST(ComponenteCifra, CodigosDeErro)
{
    ComponenteCifra c;
    const QString cifrado = c.Encrypt(QStringLiteral("segredo"), siv, chave);
    ASSERT_TRUE(cifrado.endsWith(u'='));
    QString alterado = cifrado;
    alterado[20] = alterado[20] == u'A' ? u'B' : u'A';
    struct Caso { const char* por; std::function<QString()> operacao; int32_t codigo; };
    const Caso casos[] = {
        {"outro algoritmo ao cifrar", [&] { return c.Encrypt(QStringLiteral("x"), 5, chave); }, 126},
        {"outro algoritmo ao decifrar", [&] { return c.Decrypt(cifrado, 7, chave); }, 126},
        {"chave curta", [&] { return c.Encrypt(QStringLiteral("x"), siv, QStringLiteral("curta")); }, 130},
        {"chave vazia ao decifrar", [&] { return c.Decrypt(cifrado, siv, QString()); }, 130},
        {"texto vazio", [&] { return c.Encrypt(QString(), siv, chave); }, 127},
        {"fora do Windows-1252", [&] { return c.Encrypt(QStringLiteral("日本"), siv, chave); }, 127},
        {"texto claro com letras da Base64", [&] { return c.Decrypt(QStringLiteral("senha123"), siv, chave); }, 127},
        {"texto claro longo", [&] { return c.Decrypt(QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"), siv, chave); }, 112},
        {"texto claro com espaço", [&] { return c.Decrypt(QStringLiteral("minha senha"), siv, chave); }, 128},
        {"Base64 sem o preenchimento", [&] { return c.Decrypt(QString(cifrado).remove(u'='), siv, chave); }, 128},
        {"cifra vazia", [&] { return c.Decrypt(QString(), siv, chave); }, 127},
        {"cifra cortada", [&] { return c.Decrypt(cifrado.left(cifrado.size() - 4), siv, chave); }, 112},
        {"cifra alterada", [&] { return c.Decrypt(alterado, siv, chave); }, 112},
        {"outra chave", [&] { return c.Decrypt(cifrado, siv, outraChave); }, 112},
    };
    for (const Caso& caso : casos) {
        EXPECT_TRUE(caso.operacao().isEmpty()) << caso.por;
        EXPECT_EQ(c.LastError(), caso.codigo) << caso.por;
    }
    EXPECT_EQ(c.Decrypt(cifrado, siv, chave), QLatin1String("segredo"));
    EXPECT_EQ(c.LastError(), 0);
}

TEST(ComponenteCifra, TamanhoCifradoDeCadaComprimento)
{
    ComponenteCifra c;
    for (int n = 1; n <= 200; ++n)
        EXPECT_EQ(c.Encrypt(QString(n, u'ç'), siv, chave).size(), ComponenteCifra::tamanhoCifrado(n)) << n;
    struct Caso { qsizetype caracteres, cifrado; };
    for (const Caso& caso : {Caso{19, 48}, Caso{20, 48}, Caso{21, 52}, Caso{173, 252}, Caso{174, 256}})
        EXPECT_EQ(ComponenteCifra::tamanhoCifrado(caso.caracteres), caso.cifrado) << caso.caracteres;
}
