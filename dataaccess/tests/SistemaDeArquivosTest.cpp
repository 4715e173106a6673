#include "SistemaDeArquivos.h"
#include "ErroLancado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using teste::numeroDoErro;

TEST(SistemaDeArquivos, AcrescentarCriaOArquivoEDepoisSoSomaAoFim)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("a.log"));
    SistemaDeArquivos::acrescentarArquivo(arquivo, "um\r\n");
    SistemaDeArquivos::acrescentarArquivo(arquivo, "dois\r\n");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("um\r\ndois\r\n"));
}

TEST(SistemaDeArquivos, AcrescentarFalhaComOsNumerosDoRuntime)
{
    QTemporaryDir pasta;
    QDir(pasta.path()).mkdir(QStringLiteral("pasta.log"));
    EXPECT_EQ(numeroDoErro([&] { SistemaDeArquivos::acrescentarArquivo(pasta.filePath(QStringLiteral("nao/a.log")), "x"); }), 76);
    EXPECT_EQ(numeroDoErro([&] { SistemaDeArquivos::acrescentarArquivo(pasta.filePath(QStringLiteral("pasta.log")), "x"); }), 75);
}
