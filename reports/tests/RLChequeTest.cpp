/*
 * Checks how a cheque is filled: the amount in words split over two lines, each field at its
 * configured place, and the failures of printing. linhasDoExtenso is tested alone; the rest goes
 * through ImprimirCheque on a surface that writes PDFs, where the journal gives fonts, positions
 * and texts in the order they were sent. The fixture sets the printer, font and margins, and linha
 * turns millimetres into the journal line expected for them.
 */
#include "BOSistema.h"
#include "ColunasDoPdf.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "RLCheque.h"
#include "SuperficieDeTeste.h"
#include "VOSistema.h"

#include <QTemporaryDir>
#include <cmath>
#include <ostream>
#include <gtest/gtest.h>

// Lets GoogleTest show a QString as text when a comparison fails. It is in the global namespace,
// as QString is, so that argument-dependent lookup finds it.
inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace {

Currency reais(const char* texto)
{
    return Currency::deTextoSql(QLatin1String(texto));
}

TEST(LinhasDoExtenso, ComoOChequeAsPreenche)
{
    // primeira and segunda are the lengths of the two lines in characters.
    struct Caso {
        const char* nome;
        const char* extenso;
        int primeira;
        int segunda;
        const char* linha1;
        const char* linha2;
    };
    // A text shorter than the first line gets a "." and is filled with X to the full length.
    // Otherwise words stay on the first line only while the text up to them is shorter than it:
    // "UM MIL ... REAIS," has 40 characters, and with " CINQUENTA" it would have exactly 50, so
    // that word moves down. The split first line gets no "." and no fill, even when it is left
    // empty. The second line takes the rest, closed and filled the same way, or cut at its length.
    const Caso casos[] = {
        {"divididas", "UM MIL DUZENTOS E TRINTA E QUATRO REAIS, CINQUENTA E SEIS CENTAVOS", 50, 40,
         "UM MIL DUZENTOS E TRINTA E QUATRO REAIS,", "CINQUENTA E SEIS CENTAVOS.XXXXXXXXXXXXXX"},
        {"cabe na primeira", "CENTO E QUINZE REAIS, CINQUENTA CENTAVOS", 50, 40,
         "CENTO E QUINZE REAIS, CINQUENTA CENTAVOS.XXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
        // Exactly as long as the first line: the split path, no "." there.
        {"do tamanho da primeira", "CENTO E QUINZE REAIS", 20, 10, "CENTO E QUINZE", "REAIS.XXXX"},
        // One shorter: the first line with its "." and no fill left.
        {"um a menos", "CENTO E QUINZE REAIS", 21, 10, "CENTO E QUINZE REAIS.", "XXXXXXXXXX"},
        {"primeira palavra longa", "QUATROCENTOS E DEZ REAIS", 12, 30, "",
         "QUATROCENTOS E DEZ REAIS.XXXXX"},
        {"segunda cortada", "UM MIL DUZENTOS E TRINTA E QUATRO REAIS, CINQUENTA E SEIS CENTAVOS", 20, 12,
         "UM MIL DUZENTOS E", "TRINTA E QUA"},
        // Once on the second line, short words stay there.
        {"palavras seguintes na segunda", "DEZ MIL  REAIS", 5, 20, "DEZ", "MIL  REAIS.XXXXXXXXX"},
        {"zero", "", 10, 5, ".XXXXXXXXX", "XXXXX"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto [linha1, linha2] = RLCheque::linhasDoExtenso(QLatin1String(c.extenso), c.primeira, c.segunda);
        EXPECT_EQ(linha1, QLatin1String(c.linha1));
        EXPECT_EQ(linha2, QLatin1String(c.linha2));
    }
}

class RLChequeTest : public ::testing::Test {
protected:
    RLChequeTest()
    {
        // The configured "cheques" differs in case from the list's "CHEQUES", so the tests also
        // rely on the match ignoring case. The left margin is 0 and the top one 5 mm, the values
        // linha counts on.
        VOSistema& cfg = cheque.ObBOSistema().ObVO();
        cfg.Nm_ImpressoraCheque = QStringLiteral("cheques");
        cfg.Nm_FonteImpressoraCheque = QStringLiteral("Liberation Mono");
        cfg.Qt_TamanhoFonteImpressoraCheque = 11;
        cfg.Qt_MargemTopoCheque = 5;
        cfg.Qt_MargemEsquerdaCheque = 0;
        // Makes the printer to go back to a different one from the cheque's.
        superficie.tornarAtual(QStringLiteral("laser"));
    }

    static PosicoesDoCheque posicoes(int caracteresValor)
    {
        // Distances are in millimetres and lengths in characters; only the length of the amount
        // varies between tests.
        PosicoesDoCheque p;
        p.Qt_DistanciaTopoValor = 10;
        p.Qt_DistanciaEsquerdaValor = 140;
        p.Qt_CaracteresValor = static_cast<int16_t>(caracteresValor);
        p.Qt_DistanciaTopoExtenso1 = 20;
        p.Qt_DistanciaEsquerdaExtenso1 = 30;
        p.Qt_CaracteresExtenso1 = 50;
        p.Qt_DistanciaTopoExtenso2 = 26;
        p.Qt_DistanciaEsquerdaExtenso2 = 10;
        p.Qt_CaracteresExtenso2 = 40;
        p.Qt_DistanciaTopoFavorecido = 33;
        p.Qt_DistanciaEsquerdaFavorecido = 20;
        p.Qt_CaracteresFavorecido = 60;
        p.Qt_DistanciaTopoData = 40;
        p.Qt_DistanciaEsquerdaLocalidade = 80;
        p.Qt_DistanciaEsquerdaDiaMes = 110;
        p.Qt_DistanciaEsquerdaExtensoMes = 120;
        p.Qt_DistanciaEsquerdaAno = 150;
        return p;
    }

    static QString linha(int esquerda, int topo, const char* texto)
    {
        // The left position has no margin, so this serves only tests that keep it at 0. The top
        // adds the 5 mm and rounds halves to even: 10 + 5 mm is 850.5 twips and gives 850, 20 + 5
        // mm is 1417.5 and gives 1418.
        return QStringLiteral("texto %1 %2 %3")
            .arg(qRound(esquerda * 56.7))
            .arg(static_cast<int>(std::nearbyint((topo + 5) * 56.7)))
            .arg(QString::fromUtf8(texto));
    }

    teste::SuperficieDeTeste impressoras{{QStringLiteral("laser"), QStringLiteral("CHEQUES")}};
    SuperficieEmPdf& superficie = impressoras.superficie;
    QTemporaryDir& pasta = impressoras.pasta;
    RLCheque cheque;
};

// Every field at its position plus the margin, on the cheque printer, as
// one job; the previous printer current again.
TEST_F(RLChequeTest, ChequePreenchidoNumTrabalhoNaImpressoraDeCheques)
{
    EXPECT_TRUE(cheque.ImprimirCheque(posicoes(13), reais("1234.56"), QStringLiteral("JOSÉ DA SILVA"),
                                      QStringLiteral("CAMPINAS"), Data::civil(QDate(2024, 3, 5), QTime(0, 0))));
    // The first entry, from before the cheque, is skipped. Name and size are set one after the
    // other, each with its own entry, so the new name first appears with the old size 10. "fim"
    // comes before the return to the laser: the job is closed while its own printer is current.
    EXPECT_EQ(superficie.diario().mid(1),
              QStringList({QStringLiteral("impressora CHEQUES"), QStringLiteral("fonte Liberation Mono 10"),
                           QStringLiteral("fonte Liberation Mono 11"), linha(140, 10, "  1.234,56   "),
                           linha(30, 20, "UM MIL DUZENTOS E TRINTA E QUATRO REAIS,"),
                           linha(10, 26, "CINQUENTA E SEIS CENTAVOS.XXXXXXXXXXXXXX"), linha(20, 33, "JOSÉ DA SILVA"),
                           linha(80, 40, "CAMPINAS"), linha(110, 40, "05"), linha(120, 40, "MARÇO"),
                           linha(150, 40, "2024"), QStringLiteral("fim"), QStringLiteral("impressora laser")}));
    EXPECT_EQ(superficie.arquivos(QStringLiteral("CHEQUES")).size(), 1);
}

// The cheque read back from its PDF in lines and columns, with the left
// margin 0 and 5 mm.
TEST_F(RLChequeTest, ChequeEmColunasDoPdf)
{
    for (const int margem : {0, 5}) {
        SCOPED_TRACE(margem);
        cheque.ObBOSistema().ObVO().Qt_MargemEsquerdaCheque = static_cast<uint8_t>(margem);
        // The journal and the list of files grow over both passes; this mark and last() keep each
        // comparison to its own cheque.
        const qsizetype antes = superficie.diario().size();
        EXPECT_TRUE(cheque.ImprimirCheque(posicoes(13), reais("1234.56"), QStringLiteral("JOSÉ DA SILVA"),
                                          QStringLiteral("CAMPINAS"), Data::civil(QDate(2024, 3, 5), QTime(0, 0))));
        teste::conferirColunas(superficie.diario().mid(antes), superficie.arquivos(QStringLiteral("CHEQUES")).last());
    }
}

TEST_F(RLChequeTest, ValorCentradoOuCortado)
{
    struct Caso {
        const char* valor;
        int caracteres;
        const char* impresso;
    };
    // Blanks fill the amount to its length, the left side taking half of the spare ones with
    // halves rounded to even: 13 - 8 = 5 spare gives 2 on the left and 3 on the right, while 15 -
    // 8 = 7 gives 4 and 3. An amount longer than the field is cut on the right.
    const Caso casos[] = {{"1234.56", 13, "  1.234,56   "}, {"1234.56", 15, "    1.234,56   "},
                          {"0", 8, "  0,00  "},           {"1234567.89", 6, "1.234."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        cheque.ImprimirCheque(posicoes(c.caracteres), reais(c.valor), QString(), QString(), Data::zero());
        EXPECT_TRUE(superficie.diario().contains(linha(140, 10, c.impresso)));
    }
}

// A refused font is skipped; any other failure (here the job that cannot be
// written) leaves with the member named and the cheque printer still current.
TEST_F(RLChequeTest, FalhasDoCheque)
{
    cheque.ObBOSistema().ObVO().Nm_FonteImpressoraCheque = QStringLiteral("Fonte Inexistente");
    EXPECT_TRUE(cheque.ImprimirCheque(posicoes(13), reais("10"), QString(), QString(), Data::zero()));
    // Only the size makes an entry: the refused name leaves Courier New as it was.
    EXPECT_EQ(superficie.diario().filter(QStringLiteral("fonte")), QStringList({QStringLiteral("fonte Courier New 11")}));

    // With its folder gone, the PDF fails only when the job is closed, after the whole cheque has
    // been drawn.
    ASSERT_TRUE(pasta.remove());
    const Erro e =
        teste::erroDe([&] { cheque.ImprimirCheque(posicoes(13), reais("10"), QString(), QString(), Data::zero()); });
    EXPECT_EQ(e.numero(), ErroNumero::AcessoAoCaminho);
    // Only the end is compared, since the source the error had before reaching this member comes
    // first.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> RLCheque.ImprimirCheque, "))) << e.fonte().toStdString();
    EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("CHEQUES"));
}

}  // namespace
