#include "Erro.h"
#include "ErroLancado.h"
#include "MD5.h"

#include <gtest/gtest.h>

TEST(MD5, ObterMd5deTextoMaiusculasEDigestoDeCaixaMista)
{
    struct Caso { const char16_t* texto; const char16_t* maiusculo; const char* digesto; };
    for (const Caso c : {
             Caso{u"abc", u"ABC", "902fbdd2b1df0C4f70b4a5d23525e932"},
             {u"SENHA123", u"SENHA123", "6dd4ade82a0Fa372797bde22d3db3716"},
             {u"ação", u"AÇÃO", "e0c67102fea0b86f6cab71744b625aad"},
             {u"", u"", "d41d8cd98f00b204e9800998ecf8427e"},
             // capitals that live in the 0x80-0x9F range of the code page
             {u"šžœ", u"ŠŽŒ", "475d0265f5d0e91f2eb153eade6f0Aa8"},
             {u"ÿ", u"Ÿ", "dc5eccdcf293db4cfae59a97c28e7596"},
             // no capital in the code page: the letter stays, the length too
             {u"straße", u"STRAßE", "055a075ce451d667651a1e4827b1418b"},
             {u"µ", u"µ", "50f0351e9c31bb1c8e188e152b958f63"},
         }) {
        QString texto = QString::fromUtf16(c.texto);
        EXPECT_EQ(MD5::ObterMd5deTexto(texto), QLatin1String(c.digesto)) << QString::fromUtf16(c.texto).toStdString();
        EXPECT_EQ(texto, QString::fromUtf16(c.maiusculo));
    }
}

TEST(MD5, CaractereForaDaPaginaRelancaOverflowComAFonte)
{
    QString texto = QStringLiteral("senhaΩ");
    const Erro e = teste::erroDe([&] { MD5::ObterMd5deTexto(texto); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> Md5., "))) << e.fonte().toStdString();
    // The caller's text was already upper-cased when the conversion failed.
    EXPECT_EQ(texto, QStringLiteral("SENHAΩ"));
}
