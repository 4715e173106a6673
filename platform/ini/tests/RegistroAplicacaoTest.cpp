#include "Erro.h"
#include "RegistroAplicacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RegistroAplicacaoTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    QByteArray arquivo(const QString& nome) const
    {
        QFile f(config.filePath(QStringLiteral("vexo/") + nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir config;
};

int32_t numeroDoErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e.numero();
    }
    return 0;
}

}  // namespace

TEST_F(RegistroAplicacaoTest, UmArquivoPorAplicacaoNaPastaDoUsuario)
{
    using namespace RegistroAplicacao;
    EXPECT_EQ(pasta(), config.path() + QStringLiteral("/vexo"));
    EXPECT_EQ(GetSetting(QStringLiteral("ZAV"), QStringLiteral("Backup"), QStringLiteral("UltimoBackupCompleto"),
                         QStringLiteral("nada")),
              QLatin1String("nada"));
    SaveSetting(QStringLiteral("ZAV"), QStringLiteral("Backup"), QStringLiteral("UltimoBackupCompleto"),
                QStringLiteral("01/03/2024 14:00:00"));
    SaveSetting(QStringLiteral("Hidrax"), QStringLiteral("Execucao"), QStringLiteral("UltimaExecucao"),
                QStringLiteral("x"));
    EXPECT_EQ(arquivo(QStringLiteral("ZAV.ini")), QByteArray("[Backup]\r\nUltimoBackupCompleto=01/03/2024 14:00:00\r\n"));
    EXPECT_EQ(GetSetting(QStringLiteral("zav"), QStringLiteral("BACKUP"), QStringLiteral("ultimobackupcompleto")),
              QLatin1String("01/03/2024 14:00:00"));
    EXPECT_EQ(GetSetting(QStringLiteral("Hidrax"), QStringLiteral("Backup"), QStringLiteral("UltimoBackupCompleto")),
              QString());

    DeleteSetting(QStringLiteral("ZAV"), QStringLiteral("Backup"), QStringLiteral("UltimoBackupCompleto"));
    EXPECT_EQ(numeroDoErro([] {
                  DeleteSetting(QStringLiteral("ZAV"), QStringLiteral("Backup"), QStringLiteral("UltimoBackupCompleto"));
              }),
              ErroNumero::ArgumentoInvalido);
    DeleteSetting(QStringLiteral("Hidrax"), QStringLiteral("Execucao"));
    EXPECT_EQ(arquivo(QStringLiteral("Hidrax.ini")), QByteArray());
}

TEST_F(RegistroAplicacaoTest, FalhasNumeradas)
{
    using namespace RegistroAplicacao;
    for (const char* nome : {"../fora", "a/b", "", ".oculto"})
        EXPECT_EQ(numeroDoErro([&] { SaveSetting(QLatin1String(nome), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")); }),
                  ErroNumero::ArgumentoInvalido)
            << nome;
    EXPECT_EQ(numeroDoErro([] { SaveSetting(QStringLiteral("ZAV"), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\nb")); }),
              ErroNumero::ArgumentoInvalido);

    // the folder's place taken by a file: nothing can be saved there
    QFile bloqueio(config.filePath(QStringLiteral("vexo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_EQ(numeroDoErro([] { SaveSetting(QStringLiteral("ZAV"), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")); }),
              ErroNumero::AcessoAoCaminho);
}

TEST_F(RegistroAplicacaoTest, PastaPadraoSemAVariavel)
{
    qputenv("XDG_CONFIG_HOME", "relativa/nao/vale");
    EXPECT_EQ(RegistroAplicacao::pasta(), QDir::homePath() + QStringLiteral("/.config/vexo"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RegistroAplicacao::pasta(), QDir::homePath() + QStringLiteral("/.config/vexo"));
}
