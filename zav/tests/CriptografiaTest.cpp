/*
 * Checks that ObterMd5deArquivo digests a file's exact bytes, and that an absent file raises an
 * Erro carrying its number and source.
 */
#include "Criptografia.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"

#include <QFile>
#include <gtest/gtest.h>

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
        // Every row reuses one path, so Truncate is needed: the 5-byte row follows an 80-byte one
        // and would otherwise keep its tail.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(caso.bytes);
        // Closing flushes the buffered bytes, so the digest reads the complete file.
        f.close();
        EXPECT_EQ(Criptografia::ObterMd5deArquivo(arquivo).toStdString(), caso.digesto) << caso.bytes.toHex().data();
    }
}

TEST(Criptografia, ArquivoAusenteLancaComAFonte)
{
    teste::PastaDeProgramaTemporaria pasta;
    // The folder is new and nada.dll is never created in it, so opening it must fail.
    const Erro e = teste::erroDe([&] { Criptografia::ObterMd5deArquivo(pasta.caminho(QStringLiteral("nada.dll"))); });
    EXPECT_EQ(e.numero(), ErroNumero::ArquivoNaoEncontrado);
    EXPECT_EQ(e.fonte().toStdString(), " -> Criptografia.ObterMd5deArquivo");
}

}  // namespace
