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

// At 10 points a character of Liberation Mono is 2.117 mm wide and a line
// 4 mm high. A text running into the next one of its line ends half a blank
// before it: its leading blanks given up first, its ink drawn narrower only
// when that is not enough; one running into the line below is drawn smaller
// down to it; a text with room is drawn as it is. No text starts elsewhere.
TEST_F(SuperficieEmPdfTest, TextoCabeNoEspacoQueAPaginaLheDeixa)
{
    struct Texto {
        double esquerda, topo;
        const char* texto;
        double direita;  // the next field's left when the text runs into it, or 0
        double tamanho;  // the drawn size to the font's; 0 narrower only
    };
    struct Caso {
        const char* nome;
        std::vector<Texto> textos;
    };
    const double avanco = 10 * 0.6 * 25.4 / 72;
    const Caso casos[] = {
        {"code into the name", {{0, 52, "123456", 12, 0}, {12, 52, "OLEO", 0, 1}}},
        {"right-aligned total into the rate", {{124, 52, "   1.219.753,06", 141, 0}, {141, 52, "17,00", 0, 1}}},
        {"blanks given up", {{0, 133, "        2.438,50", 24, 1}, {24, 133, "0,00", 0, 1}}},
        {"lines 3 mm apart", {{0, 57, "PAGADOR", 0, 0.75}, {0, 60, "RUA", 0, 0.75}, {0, 63, "12.345", 0, 1}}},
        {"trailing blanks take no room", {{0, 25, "BETO                                    ", 0, 1}, {83, 25, "8", 0, 1}}},
        {"a lower line beside the ink", {{0, 0, "ABCDEFGHIJ", 0, 1}, {30, 2, "X", 0, 1}}},
    };
    constexpr double TwipsPorMilimetro = 1440 / 25.4;
    superficie.setFontName(QStringLiteral("Liberation Mono"));
    superficie.setFontSize(10);
    for (const Caso& c : casos) {
        for (const Texto& t : c.textos)
            imprimir(qRound(t.esquerda * TwipsPorMilimetro), qRound(t.topo * TwipsPorMilimetro), QLatin1String(t.texto));
        superficie.EndDoc();
    }
    const QStringList arquivos = superficie.arquivos(QStringLiteral("NF"));
    ASSERT_EQ(arquivos.size(), qsizetype(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        const QList<teste::PalavraDoPdf> palavras = teste::palavrasDoPdf(arquivos[qsizetype(i)]);
        EXPECT_EQ(teste::cruzamentos(palavras), QStringList());
        if (size_t(palavras.size()) != casos[i].textos.size()) {
            ADD_FAILURE() << "words run together: " << palavras.size();
            continue;
        }
        for (size_t j = 0; j < casos[i].textos.size(); ++j) {
            const Texto& t = casos[i].textos[j];
            const teste::PalavraDoPdf& w = palavras[qsizetype(j)];
            const QString tinta = QLatin1String(t.texto).trimmed();
            SCOPED_TRACE(tinta.toStdString());
            EXPECT_EQ(w.texto, tinta);
            EXPECT_NEAR(w.topo, t.topo, 0.5);
            const double largura = tinta.size() * avanco;
            if (t.direita > 0) {
                EXPECT_NEAR(w.direita, t.direita - avanco / 2, 0.05);
                EXPECT_GE(w.esquerda, t.esquerda - 0.05);
            } else {
                EXPECT_NEAR(w.esquerda, t.esquerda, 0.5);
            }
            if (t.tamanho > 0) {
                EXPECT_NEAR(w.direita - w.esquerda, largura * t.tamanho, 0.1);
                EXPECT_NEAR(w.fundo - w.topo, 4.0 * t.tamanho, 0.1);
            } else {
                EXPECT_LT(w.direita - w.esquerda, largura - 0.5);
                EXPECT_NEAR(w.fundo - w.topo, 4.0, 0.1);
            }
        }
    }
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

// A machine without printers: each text printed says there is none, in
// whole words, and no job is begun or written.
TEST(SuperficieSemImpressoras, ImprimirDizQueNaoHaImpressora)
{
    QTemporaryDir pasta;
    SuperficieEmPdf superficie({}, pasta.path());
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const Erro erro = erroDe([&] { superficie.Print(QStringLiteral("NOTA")); });
        EXPECT_EQ(erro.numero(), SuperficieDeImpressao::ErroDeImpressora) << tentativa;
        EXPECT_EQ(erro.descricao().toStdString(), "Nenhuma impressora disponível") << tentativa;
    }
    superficie.EndDoc();
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
