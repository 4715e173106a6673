#include "ArquivoDeChavePrivada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QFile::Permissions soDoDono = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

// A file that others could read before is narrowed to its owner before the
// key is written, and then read back.
TEST(ArquivoDeChavePrivada, GravadoSoParaODonoMesmoSobreArquivoAberto)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("chave.pem"));
    for (bool existia : {false, true}) {
        SCOPED_TRACE(existia);
        if (existia)
            QFile::setPermissions(caminho, soDoDono | QFile::ReadGroup | QFile::ReadOther);
        const QByteArray pem = ArquivoDeChavePrivada::gerarRSA(1024);
        ASSERT_TRUE(pem.startsWith("-----BEGIN PRIVATE KEY-----"));
        ASSERT_TRUE(ArquivoDeChavePrivada::gravar(caminho, pem));
        EXPECT_EQ(QFile::permissions(caminho), soDoDono);
        QString motivo;
        EXPECT_EQ(ArquivoDeChavePrivada::ler(caminho, motivo), pem);
        EXPECT_EQ(motivo, QString());
    }
}

// Any right of the group or of others refuses the file, reading included.
TEST(ArquivoDeChavePrivada, DireitoDeOutrosRecusaALeitura)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("chave.pem"));
    ASSERT_TRUE(ArquivoDeChavePrivada::gravar(caminho, "chave"));
    for (const auto& [direito, modo] : {std::pair{QFile::ExeOther, "0601"}, std::pair{QFile::WriteGroup, "0620"}}) {
        QFile::setPermissions(caminho, soDoDono | direito);
        QString motivo;
        EXPECT_EQ(ArquivoDeChavePrivada::ler(caminho, motivo), QByteArray());
        EXPECT_TRUE(motivo.contains(QStringLiteral("(modo %1)").arg(QLatin1String(modo)))) << motivo.toStdString();
    }
}

// A key that cannot take the file's place leaves the place as it was and
// no copy of itself beside it.
TEST(ArquivoDeChavePrivada, GravacaoRecusadaNaoDeixaCopiaDaChave)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("chave.pem"));
    ASSERT_TRUE(QDir().mkpath(QDir(caminho).filePath(QStringLiteral("ocupada"))));
    EXPECT_FALSE(ArquivoDeChavePrivada::gravar(caminho, ArquivoDeChavePrivada::gerarRSA(1024)));
    const QStringList nomes = QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(nomes.join(u' ').toStdString(), "chave.pem");
    EXPECT_TRUE(QFileInfo(caminho).isDir());
}

// A key about to be replaced is copied whole, owner-only, to the first
// name free beside it, every time, its name kept as it is (a percent sign
// and a digit too); a file that is not there gives no copy.
TEST(ArquivoDeChavePrivada, GuardadaAParteNoPrimeiroNomeLivre)
{
    const struct {
        const char* chave;
        const char* copias[2];
    } casos[] = {{"chave-ead.pem", {"chave-ead.anterior-1.pem", "chave-ead.anterior-2.pem"}},
                 {"ead%2 50%1.pem", {"ead%2 50%1.anterior-1.pem", "ead%2 50%1.anterior-2.pem"}}};
    const QByteArray pem = ArquivoDeChavePrivada::gerarRSA(1024);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QLatin1String(c.chave));
        EXPECT_EQ(ArquivoDeChavePrivada::guardarAParte(caminho).toStdString(), "");
        ASSERT_TRUE(ArquivoDeChavePrivada::gravar(caminho, pem));
        for (const char* esperado : c.copias) {
            const QString copia = ArquivoDeChavePrivada::guardarAParte(caminho);
            EXPECT_EQ(copia.toStdString(), pasta.filePath(QLatin1String(esperado)).toStdString());
            EXPECT_EQ(QFile::permissions(copia), soDoDono);
            QString motivo;
            EXPECT_EQ(ArquivoDeChavePrivada::ler(copia, motivo), pem) << motivo.toStdString();
        }
        QString motivo;
        EXPECT_EQ(ArquivoDeChavePrivada::ler(caminho, motivo), pem);
    }
}

}  // namespace
