/*
 * Checks how Windows-style relative paths are resolved against real folders on a case-sensitive
 * disk, and where the program folder and the drive root come from. Each test builds a temporary
 * program folder, puts entries in it with a known spelling, then asks Caminhos::juntar for them in
 * another spelling. The environment overrides are scoped objects, so the order and nesting of
 * their declarations decide which setting is in force at each expectation.
 */
#include "Caminhos.h"
#include "PastaDeProgramaTemporaria.h"
#include "VariavelDeAmbiente.h"

#include <QCoreApplication>
#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Leaves an empty file behind, closed when f goes out of scope. The ASSERT returns from this
// helper alone, so after a failure the calling test still runs on.
void criarArquivo(const QString& caminho)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(caminho);
}

using teste::PastaDeProgramaTemporaria;
using teste::VariavelDeAmbiente;

}  // namespace

TEST(Caminhos, PastaDoProgramaERaizDoDrive)
{
    {
        VariavelDeAmbiente semHome("VEXO_HOME", QString());
        VariavelDeAmbiente semDrive("VEXO_DRIVE_C", QString());
        EXPECT_EQ(Caminhos::pastaPrograma(), QCoreApplication::applicationDirPath());
        EXPECT_EQ(Caminhos::raizDrive(), QCoreApplication::applicationDirPath() + QStringLiteral("/drive_c"));
    }
    // Both override objects above are destroyed before this one is built. From here on the
    // temporary folder is the program folder, and the drive root follows it until VEXO_DRIVE_C
    // names another place.
    PastaDeProgramaTemporaria pasta;
    EXPECT_EQ(Caminhos::pastaPrograma(), pasta.caminho());
    EXPECT_EQ(Caminhos::raizDrive(), pasta.caminho() + QStringLiteral("/drive_c"));
    VariavelDeAmbiente drive("VEXO_DRIVE_C", QStringLiteral("/srv/c"));
    EXPECT_EQ(Caminhos::raizDrive(), QStringLiteral("/srv/c"));
}

TEST(Caminhos, JuntarAchaOsNomesEmQualquerCaixa)
{
    PastaDeProgramaTemporaria pasta;
    const QString base = pasta.caminho();
    QDir(base).mkpath(QStringLiteral("TEF_DIAL/Req"));
    criarArquivo(base + QStringLiteral("/TEF_DIAL/Req/IntPos.001"));
    QDir(base).mkdir(QStringLiteral("bkp"));

    struct Caso { QString relativo, esperado; };
    // Each component takes the spelling found on disk, one level at a time: in Tef_Dial\NOVO\resp
    // the first part becomes TEF_DIAL, while the two missing parts stay as typed.
    const Caso casos[] = {
        {"\\tef_dial\\req\\INTPOS.001", "/TEF_DIAL/Req/IntPos.001"},
        {"\\logerros\\2024-03-01ConexaoAberta.log", "/LogErros/2024-03-01ConexaoAberta.log"},
        {"\\Bkp", "/bkp"},
        {"Tef_Dial\\NOVO\\resp", "/TEF_DIAL/NOVO/resp"},   // what does not exist keeps its spelling
        {"\\\\Tef_Dial\\\\", "/TEF_DIAL"},                 // doubled separators
        {"/tef_dial/req", "/TEF_DIAL/Req"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Caminhos::juntar(base, c.relativo), base + c.esperado) << qPrintable(c.relativo);
    // A base that already ends in a slash must not yield a doubled one.
    EXPECT_EQ(Caminhos::juntar(base + QLatin1Char('/'), QStringLiteral("\\BKP")), base + QStringLiteral("/bkp"));
}

// Needs a file system that tells case apart, or the second file would be the first one again. Both
// spellings are asked for, so taking whichever entry is listed first cannot pass.
TEST(Caminhos, GrafiaExataGanhaQuandoHaDuas)
{
    PastaDeProgramaTemporaria pasta(false);
    criarArquivo(pasta.caminho() + QStringLiteral("/Retorno.txt"));
    criarArquivo(pasta.caminho() + QStringLiteral("/RETORNO.TXT"));
    EXPECT_EQ(Caminhos::juntar(pasta.caminho(), QStringLiteral("\\RETORNO.TXT")),
              pasta.caminho() + QStringLiteral("/RETORNO.TXT"));
    EXPECT_EQ(Caminhos::juntar(pasta.caminho(), QStringLiteral("\\Retorno.txt")),
              pasta.caminho() + QStringLiteral("/Retorno.txt"));
}

// A folder untouched for a while is listed once; a file made or removed in
// it later is seen at the next lookup all the same.
TEST(Caminhos, PastaQueMudaEListadaDeNovo)
{
    PastaDeProgramaTemporaria pasta(false);
    const QString base = pasta.caminho() + QStringLiteral("/TEF_DIAL");
    QDir().mkpath(base);
    criarArquivo(base + QStringLiteral("/IntPos.001"));
    // Sets the folder's access and modification times one day (86400 s) back. Making or removing
    // an entry refreshes the modification time, so this has to be called again after each change.
    const auto envelhecer = [&] {
        const timespec ontem[2] = {{::time(nullptr) - 86400, 0}, {::time(nullptr) - 86400, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(base).constData(), ontem, 0), 0);
    };
    envelhecer();
    EXPECT_EQ(Caminhos::juntar(base, QStringLiteral("\\INTPOS.001")), base + QStringLiteral("/IntPos.001"));
    EXPECT_EQ(Caminhos::juntar(base, QStringLiteral("\\INTPOS.STS")), base + QStringLiteral("/INTPOS.STS"));

    criarArquivo(base + QStringLiteral("/IntPos.Sts"));
    EXPECT_EQ(Caminhos::juntar(base, QStringLiteral("\\INTPOS.STS")), base + QStringLiteral("/IntPos.Sts"));
    // The new time stamp can equal the earlier one when both calls fall within the same second. An
    // answer remembered from before the file existed would then come back as INTPOS.STS.
    envelhecer();
    EXPECT_EQ(Caminhos::juntar(base, QStringLiteral("\\INTPOS.STS")), base + QStringLiteral("/IntPos.Sts"));
    ASSERT_TRUE(QFile::remove(base + QStringLiteral("/IntPos.Sts")));
    envelhecer();
    EXPECT_EQ(Caminhos::juntar(base, QStringLiteral("\\INTPOS.STS")), base + QStringLiteral("/INTPOS.STS"));
}
