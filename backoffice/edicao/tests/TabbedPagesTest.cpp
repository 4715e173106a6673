/*
 * Tests a tab control whose pages hold a form's fields: page names, the parent each field gets,
 * turning pages by access key, pages without captions and pages named as an array. Most tests work
 * on one small form that creates the tabs first and then builds its fields from a table naming the
 * page of each. The tests that type keys must first show and activate the window, since keys go to
 * the widget with the focus.
 */
#include "DigitacaoNoFoco.h"
#include "Formulario.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "Twips.h"

#include <QApplication>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

using teste::DigitacaoNoFoco;

// A form with three captioned pages, a field on each.
class TelaComAbas : public Formulario {
public:
    TelaComAbas()
    {
        setObjectName(QStringLiteral("TelaComAbas"));
        guias = new TabbedPages(*this, QStringLiteral("SSTabForm"), {345, 600, 6000, 3000},
                                TabbedPages::numeradas({QStringLiteral("Ca&dastro"), QStringLiteral("Mo&vimento"),
                                                        QStringLiteral("Re&latório")}));
        // The three fields share one rectangle and still don't overlap, as each is placed relative
        // to its own page.
        construirControles({{"Nm_Cadastro", TipoControle::TextBox, {}, 1, {120, 480, 2000, 315}, {}, 0, "PictureTab0"},
                            {"Nm_Movimento", TipoControle::TextBox, {}, 2, {120, 480, 2000, 315}, {}, 0, "PictureTab1"},
                            {"Nm_Relatorio", TipoControle::TextBox, {}, 3, {120, 480, 2000, 315}, {}, 0,
                             "PictureTab2"}});
        definirTamanhoTwips(7000, 4000);
    }
    TabbedPages* guias = nullptr;
};

TEST(TabbedPages, PaginasNumeradasRecebemOsControlesDaTabela)
{
    TelaComAbas tela;
    ASSERT_EQ(tela.guias->count(), 3);
    const char* campos[] = {"Nm_Cadastro", "Nm_Movimento", "Nm_Relatorio"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tela.guias->pagina(i).objectName(), QStringLiteral("PictureTab%1").arg(i));
        EXPECT_EQ(tela.controle<QWidget>(campos[i])->parentWidget(), &tela.guias->pagina(i)) << campos[i];
    }
    EXPECT_EQ(tela.guias->tabText(2), QStringLiteral("Re&latório"));
    EXPECT_EQ(tela.guias->geometry(), Twips::retangulo(345, 600, 6000, 3000));
    // Asked relative to the form because this test never shows it: plain isVisible() would be
    // false.
    EXPECT_TRUE(tela.guias->tabBar()->isVisibleTo(&tela));
}

// Alt and the letter after "&" typed in a field turn the page.
TEST(TabbedPages, TeclaDeAcessoDaLegendaMostraAPagina)
{
    TelaComAbas tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    tela.controle<QWidget>("Nm_Cadastro")->setFocus();
    QApplication::processEvents();
    // The form opens on page 0, so each key in this order (2, 1, 0) has to change the page; one
    // that did nothing would fail.
    for (const auto& [tecla, pagina] : {std::pair{Qt::Key_L, 2}, std::pair{Qt::Key_V, 1}, std::pair{Qt::Key_D, 0}}) {
        DigitacaoNoFoco::teclar(tecla, Qt::AltModifier);
        EXPECT_EQ(tela.guias->currentIndex(), pagina) << char(tecla);
    }
}

// Without captions no tab shows, the page takes the whole control, and
// the window's first focus stays in reach of the keyboard: Tab goes on to
// the page's field.
TEST(TabbedPages, SemLegendasNaoHaAbas)
{
    QWidget dono;
    // Declared after dono and so destroyed before it, which keeps dono from deleting a child that
    // lives on the stack.
    TabbedPages guias(dono, QStringLiteral("SSTab1"), {0, 0, 6000, 3000}, TabbedPages::numeradas({{}, {}}));
    auto* campo = new TextBox(&guias.pagina(0));
    campo->setObjectName(QStringLiteral("No_Tanque"));
    dono.show();
    QApplication::setActiveWindow(&dono);
    QApplication::processEvents();
    EXPECT_FALSE(guias.tabBar()->isVisible());
    EXPECT_EQ(guias.pagina(0).size(), guias.size());
    DigitacaoNoFoco::teclar(Qt::Key_Tab);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("No_Tanque"));
}

TEST(TabbedPages, PaginasComoArranjo)
{
    TelaComAbas tela;
    tela.guias->nomearComoArranjo(QStringLiteral("PictureTab"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tela.guias->pagina(i).objectName(), QStringLiteral("PictureTab"));
        // With one name for all three pages, Index, counted from 0, is what tells them apart.
        EXPECT_EQ(tela.guias->pagina(i).property("Index").toInt(), i);
    }
}

}  // namespace
