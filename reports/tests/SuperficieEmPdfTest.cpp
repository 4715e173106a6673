#include "Erro.h"
#include "ErroLancado.h"
#include "PalavrasDoPdf.h"
#include "SuperficieEmPdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using teste::erroDe;

class SuperficieEmPdfTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    SuperficieEmPdf superficie{{QStringLiteral("NF"), QStringLiteral("BOLETA")}, pasta.path()};

    void imprimir(int x, int y, const QString& texto)
    {
        superficie.setCurrentX(x);
        superficie.setCurrentY(y);
        superficie.Print(texto);
    }
};

// Twips map one to one onto the page: 20 twips a point, the top of the line
// at the position; each page of the job in one file.
TEST_F(SuperficieEmPdfTest, TextosNasPosicoesDeTwipsEUmArquivoPorTrabalho)
{
    superficie.setFontName(QStringLiteral("Liberation Mono"));
    superficie.setFontSize(10);
    imprimir(2948, 850, QStringLiteral("ABC"));
    imprimir(1418, 1418, QStringLiteral("PLACA"));
    superficie.NewPage();
    imprimir(284, 5670, QStringLiteral("FOLHA"));
    superficie.EndDoc();

    const QStringList arquivos = superficie.arquivos(QStringLiteral("NF"));
    ASSERT_EQ(arquivos.size(), 1);
    const QList<teste::PalavraDoPdf> palavras = teste::palavrasDoPdf(arquivos.front());
    struct Esperada {
        const char* texto;
        int x;
        int y;
        int pagina;
    };
    const Esperada esperadas[] = {{"ABC", 2948, 850, 1}, {"PLACA", 1418, 1418, 1}, {"FOLHA", 284, 5670, 2}};
    ASSERT_EQ(size_t(palavras.size()), std::size(esperadas));
    constexpr double TwipsPorMilimetro = 1440 / 25.4;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        SCOPED_TRACE(esperadas[i].texto);
        EXPECT_EQ(palavras[i].texto, QLatin1String(esperadas[i].texto));
        EXPECT_NEAR(palavras[i].esquerda, esperadas[i].x / TwipsPorMilimetro, 0.5);
        EXPECT_NEAR(palavras[i].topo, esperadas[i].y / TwipsPorMilimetro, 0.5);
        EXPECT_EQ(palavras[i].pagina, esperadas[i].pagina);
    }
    EXPECT_EQ(superficie.diario(),
              QStringList({QStringLiteral("fonte Liberation Mono 10"), QStringLiteral("fonte Liberation Mono 10"),
                           QStringLiteral("texto 2948 850 ABC"), QStringLiteral("texto 1418 1418 PLACA"),
                           QStringLiteral("pagina"), QStringLiteral("texto 284 5670 FOLHA"), QStringLiteral("fim")}));
}

// A page ended right before the job's end leaves no blank page.
TEST_F(SuperficieEmPdfTest, PaginaEncerradaAntesDoFimNaoDeixaPaginaEmBranco)
{
    imprimir(0, 0, QStringLiteral("BOLETA"));
    superficie.NewPage();
    superficie.EndDoc();
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {superficie.arquivos(QStringLiteral("NF")).front()});
    p.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

// A refused font name or size raises 380 and leaves the one in use.
TEST_F(SuperficieEmPdfTest, FonteRecusadaMantemAAnterior)
{
    superficie.setFontName(QStringLiteral("Liberation Mono"));
    superficie.setFontSize(12);
    for (const auto& mudar : std::vector<std::function<void()>>{
             [&] { superficie.setFontName(QStringLiteral("Fonte Que Nao Existe")); },
             [&] { superficie.setFontName(QString()); }, [&] { superficie.setFontSize(0); },
             [&] { superficie.setFontSize(256); }}) {
        EXPECT_EQ(erroDe(mudar).numero(), SuperficieDeImpressao::ValorDePropriedadeInvalido);
        EXPECT_EQ(superficie.FontName(), QStringLiteral("Liberation Mono"));
        EXPECT_EQ(superficie.FontSize(), 12);
    }
    superficie.setFontSize(255);
    superficie.setFontSize(1);
    EXPECT_EQ(superficie.FontSize(), 1);
    superficie.setFontName(QStringLiteral("liberation mono"));
    EXPECT_EQ(superficie.FontName(), QStringLiteral("liberation mono"));
}

// A monospaced font at 10 points: 0.6 em, 120 twips a character.
TEST_F(SuperficieEmPdfTest, LarguraDoTextoEmTwips)
{
    superficie.setFontName(QStringLiteral("Liberation Mono"));
    superficie.setFontSize(10);
    EXPECT_NEAR(superficie.TextWidth(QStringLiteral("ABCDEFGHIJ")), 1200, 2);
    EXPECT_EQ(superficie.TextWidth(QString()), 0);
    superficie.setFontSize(20);
    EXPECT_NEAR(superficie.TextWidth(QStringLiteral("X")), 240, 1);
}

// Each job a file of its own, on the printer current when it began; a job
// thrown away leaves no file.
TEST_F(SuperficieEmPdfTest, TrabalhosSeparadosEDescartados)
{
    EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("NF"));
    imprimir(0, 0, QStringLiteral("UM"));
    superficie.EndDoc();
    imprimir(0, 0, QStringLiteral("DESCARTADO"));
    superficie.KillDoc();
    superficie.tornarAtual(QStringLiteral("BOLETA"));
    imprimir(0, 0, QStringLiteral("DOIS"));
    superficie.EndDoc();
    superficie.EndDoc();

    ASSERT_EQ(superficie.arquivos(QStringLiteral("NF")).size(), 1);
    ASSERT_EQ(superficie.arquivos(QStringLiteral("BOLETA")).size(), 1);
    EXPECT_EQ(teste::palavrasDoPdf(superficie.arquivos(QStringLiteral("NF")).front()).front().texto, QStringLiteral("UM"));
    EXPECT_EQ(teste::palavrasDoPdf(superficie.arquivos(QStringLiteral("BOLETA")).front()).front().texto, QStringLiteral("DOIS"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(superficie.diario().contains(QStringLiteral("descartado")));
    EXPECT_EQ(superficie.diario().count(QStringLiteral("fim")), 2);
}

// Only an installed device name, as written, is made current.
TEST_F(SuperficieEmPdfTest, ImpressoraDesconhecidaRecusada)
{
    for (const char* nome : {"nf", "LASER", ""}) {
        EXPECT_EQ(erroDe([&] { superficie.tornarAtual(QLatin1String(nome)); }).numero(),
                  SuperficieDeImpressao::ValorDePropriedadeInvalido)
            << nome;
        EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("NF"));
    }
}

TEST(SuperficieInstalada, SemSuperficieErroDeImpressora)
{
    QTemporaryDir pasta;
    SuperficieEmPdf superficie({QStringLiteral("NF")}, pasta.path());
    SuperficieDeImpressao* anterior = SuperficieDeImpressao::instalar(&superficie);
    EXPECT_EQ(&SuperficieDeImpressao::atual(), &superficie);
    SuperficieDeImpressao::instalar(nullptr);
    EXPECT_EQ(erroDe([] { SuperficieDeImpressao::atual(); }).numero(), SuperficieDeImpressao::ErroDeImpressora);
    SuperficieDeImpressao::instalar(anterior);
}

}  // namespace
