/*
 * Checks that a workbook given to mostrar reaches the desktop as the local URL of a temporary
 * .xlsx file. Abertura supplies the opening function, which records the URL and answers with abre,
 * so the tests start no real application. They then follow the recorded path to the file, to read
 * it back or to check that it is gone.
 */
#include "AplicacaoPlanilhaPadrao.h"

#include "ErroLancado.h"
#include "PastaDeTrabalho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Stands for the desktop's application: notes what it was asked to open.
struct Abertura {
    bool abre = true;
    QList<QUrl> pedidos;

    AplicacaoPlanilhaPadrao aplicacao()
    {
        // The function holds a pointer to this Abertura, which must therefore outlive the
        // application made from it.
        return AplicacaoPlanilhaPadrao([this](const QUrl& url) {
            pedidos << url;
            return abre;
        });
    }
};

PastaDeTrabalho pastaComDuasPlanilhas()
{
    PastaDeTrabalho pasta;
    pasta.planilha(1).definirValor(QStringLiteral("A1"), Variant(QStringLiteral("MAPA")));
    pasta.planilha(2).definirValor(QStringLiteral("B3"), Variant(12.5));
    pasta.ativar(2);
    return pasta;
}

}  // namespace

TEST(AplicacaoPlanilhaPadrao, AbreUmXlsxNovoComAPastaCadaVez)
{
    Abertura abertura;
    AplicacaoPlanilhaPadrao aplicacao = abertura.aplicacao();
    aplicacao.mostrar(pastaComDuasPlanilhas());
    aplicacao.mostrar(PastaDeTrabalho());
    // The test stops here on any other count, since the lines below index both entries.
    ASSERT_EQ(abertura.pedidos.size(), 2);

    const QString primeiro = abertura.pedidos[0].toLocalFile();
    const QString segundo = abertura.pedidos[1].toLocalFile();
    EXPECT_TRUE(abertura.pedidos[0].isLocalFile());
    EXPECT_NE(primeiro, segundo) << "the first may still be open in the application";
    EXPECT_EQ(QFileInfo(primeiro).suffix(), QStringLiteral("xlsx"));
    EXPECT_EQ(QFileInfo(primeiro).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());

    const PastaDeTrabalho lida = PastaDeTrabalho::abrir(primeiro);
    EXPECT_EQ(lida.ativa(), 2);
    EXPECT_EQ(lida.planilha(1).valor(QStringLiteral("A1")).paraString(), QStringLiteral("MAPA"));
    EXPECT_EQ(lida.planilha(2).valor(QStringLiteral("B3")).paraDouble(), 12.5);
    // Files that were opened are still on disk after mostrar returns, so the test removes both
    // itself.
    EXPECT_TRUE(QFile::remove(primeiro));
    EXPECT_TRUE(QFile::remove(segundo));
}

TEST(AplicacaoPlanilhaPadrao, SemAplicacaoQueAbraErro429ESemArquivoEsquecido)
{
    Abertura abertura;
    abertura.abre = false;
    AplicacaoPlanilhaPadrao aplicacao = abertura.aplicacao();
    const Erro e = teste::erroDe([&] { aplicacao.mostrar(pastaComDuasPlanilhas()); });
    EXPECT_EQ(e.numero(), 429);
    ASSERT_EQ(abertura.pedidos.size(), 1);
    // The URL was recorded before the refusal, so it still tells which path must be empty.
    EXPECT_FALSE(QFile::exists(abertura.pedidos[0].toLocalFile()));
}
