#include "Erro.h"
#include "ErroLancado.h"
#include "PastaNoAmbiente.h"
#include "RegistroAplicacao.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class RegistroAplicacaoTest : public ::testing::Test {
protected:
    QByteArray arquivo(const QString& nome) const
    {
        QFile f(config.caminho(QStringLiteral("vexo/") + nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    teste::PastaNoAmbiente config{"XDG_CONFIG_HOME"};
};

using teste::numeroDoErro;

}  // namespace

TEST_F(RegistroAplicacaoTest, UmArquivoPorAplicacaoNaPastaDoUsuario)
{
    using namespace RegistroAplicacao;
    EXPECT_EQ(pasta(), config.caminho() + QStringLiteral("/vexo"));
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
    QFile bloqueio(config.caminho(QStringLiteral("vexo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_EQ(numeroDoErro([] { SaveSetting(QStringLiteral("ZAV"), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")); }),
              ErroNumero::AcessoAoCaminho);
}

TEST_F(RegistroAplicacaoTest, PastaPadraoSemAVariavel)
{
    {
        const teste::VariavelDeAmbiente relativa("XDG_CONFIG_HOME", QStringLiteral("relativa/nao/vale"));
        EXPECT_EQ(RegistroAplicacao::pasta(), QDir::homePath() + QStringLiteral("/.config/vexo"));
    }
    const teste::VariavelDeAmbiente semVariavel("XDG_CONFIG_HOME", QString());
    EXPECT_EQ(RegistroAplicacao::pasta(), QDir::homePath() + QStringLiteral("/.config/vexo"));
}
