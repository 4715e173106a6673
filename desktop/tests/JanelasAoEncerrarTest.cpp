#include "Formulario.h"
#include "JanelasAoEncerrar.h"
#include "TextBox.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form whose first field reacts to losing the focus, and which follows
// the focus, as the sale screen's item step does.
class FormularioQueSegueOFoco : public Formulario {
public:
    FormularioQueSegueOFoco()
    {
        construirControles({
            {.nome = "Cd_Produto", .tipo = TipoControle::TextBox, .tabIndex = 0, .twips = {120, 120, 1500, 315}},
            {.nome = "Nm_Produto", .tipo = TipoControle::TextBox, .tabIndex = 1, .twips = {120, 600, 1500, 315}},
        });
        ligar(controle<TextBox>("Cd_Produto"), LostFocus, "Cd_Produto_LostFocus",
              [this] { ouvidos << QStringLiteral("reação"); });
        ligar(qApp, &QApplication::focusChanged, "SeguirFoco", [this](QWidget* antes, QWidget*) {
            if (antes == controle<TextBox>("Cd_Produto"))
                ouvidos << QStringLiteral("seguidor");
        });
    }

    void clicar(const char* nome) { QTest::mouseClick(controle<TextBox>(nome), Qt::LeftButton); }

    QStringList ouvidos;
};

void mostrarAtiva(QWidget& janela)
{
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
}

}  // namespace

// The focus in a field that reacts to losing it: the windows go hidden and
// no focus at all, neither the reaction nor the follower hearing it; then
// the application is as before: a form shown afterwards hears both.
TEST(JanelasAoEncerrar, EscondeSemQueOCampoOuOSeguidorOucam)
{
    FormularioQueSegueOFoco tela;
    QWidget outra;
    ASSERT_NO_FATAL_FAILURE(mostrarAtiva(outra));
    ASSERT_NO_FATAL_FAILURE(mostrarAtiva(tela));
    tela.clicar("Cd_Produto");
    ASSERT_EQ(QApplication::focusWidget(), tela.controle<TextBox>("Cd_Produto"));

    esconderJanelasAoEncerrar();
    EXPECT_FALSE(tela.isVisible());
    EXPECT_FALSE(outra.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(tela.ouvidos, QStringList());

    FormularioQueSegueOFoco depois;
    ASSERT_NO_FATAL_FAILURE(mostrarAtiva(depois));
    depois.clicar("Cd_Produto");
    depois.clicar("Nm_Produto");
    EXPECT_EQ(depois.ouvidos, (QStringList{QStringLiteral("reação"), QStringLiteral("seguidor")}));
    EXPECT_EQ(tela.ouvidos, QStringList());
    // Destroyed while shown, the form's follower would hear its own field
    // leave from inside its destructor.
    esconderJanelasAoEncerrar();
}
