/*
 * Checks printing on pre-printed forms: millimetres turned into twips, values placed on the page,
 * choice of printer and font, the question about the paper, and the way errors leave a member. The
 * fixture gives three named printers whose jobs are PDFs, and the tests read the surface's journal
 * or state rather than the drawn page. Message boxes are answered from a script, so no window is
 * needed.
 */
#include "CaixaMensagemRoteirizada.h"
#include "Currency.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "FormularioPreImpresso.h"
#include "SuperficieDeTeste.h"
#include "Variant.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using teste::CaixaMensagemRoteirizada;

TEST(FormularioPreImpresso, MilimetrosEmTwipsComAMargem)
{
    // A position is (millimetres + margin) * 56.7, rounded with halves going to the even number: 5
    // mm is 283.5 and gives 284, 15 mm is 850.5 and gives 850, 20 + 5 mm is 1417.5 and gives 1418.
    // Rounding halves up would break the 850 and 14458 rows. A negative position is kept, not
    // clamped to zero.
    struct Caso {
        int milimetros;
        int margem;
        int twips;
    };
    const Caso casos[] = {{0, 0, 0},   {5, 0, 284},     {15, 0, 850},  {20, 5, 1418},
                          {52, 0, 2948}, {10, 5, 850}, {0, 255, 14458}, {-1, 0, -57}};
    for (const Caso& c : casos)
        EXPECT_EQ(FormularioPreImpresso::twips(c.milimetros, c.margem), c.twips) << c.milimetros << "+" << c.margem;
}

class FormularioNaSuperficie : public ::testing::Test {
protected:
    // The journal's text entries, as "texto left top content" with positions in twips.
    QStringList textos() const { return impressoras.textos(); }

    // Must stay declared before superficie, which is a reference into it.
    teste::SuperficieDeTeste impressoras{{QStringLiteral("Laser sala"), QStringLiteral("EPSON LX-300"), QStringLiteral("Boleta")}};
    SuperficieEmPdf& superficie = impressoras.superficie;
};

// Texts print as given; numbers with the sign's blank before and one after.
TEST_F(FormularioNaSuperficie, ValoresNasPosicoesComAsMargens)
{
    // The margin is added to both coordinates, left first and top second: 20 and 0 mm with margins
    // of 5 land at 1418 and 284 twips. The text "12" and the number 12 come out differently, since
    // only the number gets blanks around it, and in -3.5 the minus takes the place of the leading
    // blank.
    const FormularioPreImpresso semMargem("RLTeste", 0, 0);
    const FormularioPreImpresso comMargem("RLTeste", 5, 5);
    semMargem.ImprimirNaPosicao(52, 15, Variant(QStringLiteral("CLIENTE")));
    comMargem.ImprimirNaPosicao(20, 0, Variant(int32_t(12)));
    comMargem.ImprimirNaPosicao(0, 20, Variant(Currency::deTextoSql(QStringLiteral("-3.5"))));
    semMargem.ImprimirNaPosicao(5, 5, Variant(QStringLiteral("12")));
    superficie.EndDoc();
    EXPECT_EQ(textos(), QStringList({QStringLiteral("texto 2948 850 CLIENTE"), QStringLiteral("texto 1418 284  12 "),
                                     QStringLiteral("texto 284 1418 -3,5 "), QStringLiteral("texto 284 284 12")}));
}

// A value that cannot be printed is left out; printing goes on.
TEST_F(FormularioNaSuperficie, ValorQueNaoSeImprimeFicaDeFora)
{
    const FormularioPreImpresso f("RLTeste", 0, 0);
    // The result is false for the null and for the printed text alike, so the journal is what
    // tells them apart.
    EXPECT_FALSE(f.ImprimirNaPosicao(1, 1, Variant::null()));
    EXPECT_FALSE(f.ImprimirNaPosicao(2, 2, Variant(QStringLiteral("SEGUE"))));
    EXPECT_EQ(textos(), QStringList({QStringLiteral("texto 113 113 SEGUE")}));
}

TEST_F(FormularioNaSuperficie, EscolhaDaImpressoraEVoltaParaAAnterior)
{
    // Names match whatever their case, and the current printer then carries the name as the list
    // spells it: "epson lx-300" selects "EPSON LX-300". A name not in the list, or an empty one,
    // leaves the current printer alone. In each row the printer after the return is the one that
    // was current before the choice.
    struct Caso {
        const char* nome;
        const char* atualAntes;
        const char* configurada;
        const char* durante;
        const char* depois;
    };
    const Caso casos[] = {
        {"nome exato", "Laser sala", "Boleta", "Boleta", "Laser sala"},
        {"nome noutra caixa", "Laser sala", "epson lx-300", "EPSON LX-300", "Laser sala"},
        {"nenhuma igual", "Boleta", "Matricial", "Boleta", "Boleta"},
        {"configuração vazia", "EPSON LX-300", "", "EPSON LX-300", "EPSON LX-300"},
        {"anterior em minúsculas", "Laser sala", "BOLETA", "Boleta", "Laser sala"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        superficie.tornarAtual(QString::fromUtf8(c.atualAntes));
        // A new form for each row, so no previous printer is carried over from the row before.
        FormularioPreImpresso f("RLTeste", 0, 0);
        f.escolherImpressora(QString::fromUtf8(c.configurada));
        EXPECT_EQ(superficie.impressoraAtual(), QString::fromUtf8(c.durante));
        f.voltarParaImpressoraAnterior();
        EXPECT_EQ(superficie.impressoraAtual(), QString::fromUtf8(c.depois));
    }
}

// The previous printer gone from the list: the document's stays current.
TEST(FormularioPreImpresso, AnteriorQueNaoEstaNaListaDeixaADoDocumento)
{
    // Declared before the surfaces that write into it, so the folder is removed after they are
    // gone.
    QTemporaryDir pasta;
    SuperficieEmPdf primeira({QStringLiteral("Antiga"), QStringLiteral("NF")}, pasta.path());
    SuperficieDeImpressao* anterior = SuperficieDeImpressao::instalar(&primeira);
    FormularioPreImpresso f("RLTeste", 0, 0);
    f.escolherImpressora(QStringLiteral("NF"));
    SuperficieEmPdf segunda({QStringLiteral("NF")}, pasta.path());
    // The new surface has no "Antiga", the printer the form would go back to.
    SuperficieDeImpressao::instalar(&segunda);
    f.voltarParaImpressoraAnterior();
    EXPECT_EQ(segunda.impressoraAtual(), QStringLiteral("NF"));
    // Both surfaces are locals: the earlier one is put back before they are destroyed, so the
    // installed pointer does not outlive them.
    SuperficieDeImpressao::instalar(anterior);
}

// A refused font name or size is skipped; the other one still applies.
TEST_F(FormularioNaSuperficie, FonteRecusadaPulada)
{
    const FormularioPreImpresso f("RLTeste", 0, 0);
    f.definirFonte(QStringLiteral("Liberation Mono"), 12);
    // The unknown name leaves Liberation Mono in place while 9 replaces 12; below, size 0 is
    // refused and 9 stays while the name changes.
    f.definirFonte(QStringLiteral("Fonte Inexistente"), 9);
    EXPECT_EQ(superficie.FontName(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(superficie.FontSize(), 9);
    f.definirFonte(QStringLiteral("Liberation Sans"), 0);
    EXPECT_EQ(superficie.FontName(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(superficie.FontSize(), 9);
}

// No asks again, Yes ends with true and Cancel with false.
TEST(FormularioPreImpresso, PerguntaDoPapelAteSimOuCancelar)
{
    const CaixaMensagemRoteirizada::Caixa pergunta{
        QStringLiteral("Verifique o posicionamento do papel, deseja iniciar a impressão da nota fiscal?"),
        QStringLiteral("Posicionamento do papel"), vbYesNoCancel, vbQuestion, vbDefaultButton2};
    {
        CaixaMensagemRoteirizada caixas;
        // Three refusals and one acceptance, hence the four boxes counted below.
        for (int i = 0; i < 3; ++i)
            caixas.esperar(pergunta, vbNo);
        caixas.esperar(pergunta, vbYes);
        EXPECT_TRUE(FormularioPreImpresso::papelPosicionado());
        EXPECT_EQ(caixas.mostradas().size(), 4u);
    }
    // The first script ended with its block, so its answers and its count do not mix with these.
    CaixaMensagemRoteirizada caixas;
    caixas.esperar(pergunta, vbNo);
    caixas.esperar(pergunta, vbCancel);
    EXPECT_FALSE(FormularioPreImpresso::papelPosicionado());
}

// 380 is cleared and the member goes on; any other error leaves with the
// member named after the source it had.
TEST(FormularioPreImpresso, ConvencaoDeErrosDosMembros)
{
    const FormularioPreImpresso f("RLNotaSaida1", 0, 0);
    // Set only after the first passo returns: if error 380 came out of it, the test would end
    // before reaching the assignment.
    bool seguiu = false;
    f.passo("ImprimirNotaDestinadaCliente", [] { throw Erro(380, QStringLiteral("Valor de propriedade inválido")); });
    seguiu = true;
    EXPECT_TRUE(seguiu);
    const Erro e = teste::erroDe([&] {
        f.passo("ImprimirNotaDestinadaCliente",
                [] { throw Erro(ErroNumero::RegistroNaoEncontrado, QStringLiteral("sem linha"), QStringLiteral("DALTipoNF.Consultar")); });
    });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("sem linha"));
    // The form's name given to the constructor and the member's name given to passo are joined by
    // a point after " -> ", and the source ends in a comma and a blank. Number and description
    // pass unchanged.
    EXPECT_EQ(e.fonte(), QStringLiteral("DALTipoNF.Consultar -> RLNotaSaida1.ImprimirNotaDestinadaCliente, "));
}

}  // namespace
