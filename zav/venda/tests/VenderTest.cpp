#include "TelaDeVendaNoBanco.h"

#include "DigitacaoNoFoco.h"
#include "Principal.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

class VenderTest : public TelaDeVendaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        if (!IsSkipped())
            janela = std::make_unique<Principal>();
    }
    void TearDown() override
    {
        janela.reset();
        TelaDeVendaNoBanco::TearDown();
    }

    void vender() { principal().findChild<QAction*>(QStringLiteral("mnuVender"))->trigger(); }
    QMdiSubWindow* molduraDaVenda()
    {
        for (QMdiSubWindow* s : principal().Frame().subWindowList())
            if (qobject_cast<CupomFiscal*>(s->widget()))
                return s;
        return nullptr;
    }

    Principal& principal() { return *janela; }
    // The main window on the screen, active, as the cashier works on it.
    void mostrarPrincipal()
    {
        principal().resize(1200, 900);
        principal().show();
        principal().activateWindow();
        QApplication::setActiveWindow(&principal());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal()));
    }

    std::unique_ptr<Principal> janela;
};

// "Vender" opens the one sale screen inside the main window; again, it
// brings the same screen forward with its coupon.
TEST_F(VenderTest, AbreATelaDeVendaUmaVezSo)
{
    Vexo::setIc_UsuarioLogado(true);
    Vexo::ObBOUsuario().ObVO().FlMCupomFiscal_I = Fl_OpcaoPermitida;
    vender();
    QMdiSubWindow* moldura = molduraDaVenda();
    ASSERT_NE(moldura, nullptr);
    EXPECT_TRUE(moldura->isMaximized());
    auto* tela = qobject_cast<CupomFiscal*>(moldura->widget());
    ASSERT_TRUE(tela->Carregado());
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Atendimento"));
    tela->mObBOCupomFiscal().ObVO().setCd_Cliente(5);
    tela->findChild<QLineEdit*>(QStringLiteral("Cd_Cliente"))->setText(QStringLiteral("5"));
    ASSERT_TRUE(tela->AbrirCupom());
    const int32_t numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
    vender();
    EXPECT_EQ(principal().Frame().subWindowList().size(), 1);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().No_CupomFiscal, numero);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
}

// The screen's states reach the main window's menus.
TEST_F(VenderTest, PagamentoBloqueiaATrocaDeUsuario)
{
    vender();
    CupomFiscal& tela = principal().CarregarCupomFiscal();
    QAction* logoff = principal().findChild<QAction*>(QStringLiteral("mnuLogoff"));
    tela.mObBOCupomFiscal().ObVO().setCd_Cliente(5);
    tela.findChild<QLineEdit*>(QStringLiteral("Cd_Cliente"))->setText(QStringLiteral("5"));
    ASSERT_TRUE(tela.AbrirCupom());
    tela.setAndamentoCupom(2);
    EXPECT_FALSE(logoff->isEnabled());
    tela.setAndamentoCupom(1);
    EXPECT_TRUE(logoff->isEnabled());
}

// The cashier at the main window: F5 opens the sale screen with the focus
// on "Tipo da Venda", so that Down changes the sale's type.
TEST_F(VenderTest, F5AbreComOFocoNoTipoDaVenda)
{
    using teste::DigitacaoNoFoco;
    Vexo::setIc_UsuarioLogado(true);
    Vexo::ObBOUsuario().ObVO().FlMCupomFiscal_I = Fl_OpcaoPermitida;
    mostrarPrincipal();
    principal().setFocus();
    DigitacaoNoFoco::teclar(Qt::Key_F5);
    ASSERT_NE(molduraDaVenda(), nullptr);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_Venda"));
    auto& condicoes = *molduraDaVenda()->widget()->findChild<ComboBox*>(QStringLiteral("Tp_Venda"));
    const int antes = condicoes.currentIndex();
    DigitacaoNoFoco::teclar(Qt::Key_Down);
    EXPECT_EQ(condicoes.currentIndex(), antes + 1) << condicoes.Text().toStdString();
}

// A click of the mouse on "Cancelar" of the coupon just opened, the
// screen not yet repainted at its size, asks, as Enter does, whether to
// cancel it; "Não" keeps it.
TEST_F(VenderTest, CliqueNoCancelarPerguntaComoOEnter)
{
    Vexo::setIc_UsuarioLogado(true);
    Vexo::ObBOUsuario().ObVO().FlMCupomFiscal_I = Fl_OpcaoPermitida;
    mostrarPrincipal();
    vender();
    auto* tela = qobject_cast<CupomFiscal*>(molduraDaVenda()->widget());
    auto& condicoes = *tela->findChild<ComboBox*>(QStringLiteral("Tp_Venda"));
    condicoes.setListIndex(condicoes.findText(QStringLiteral("ACERTADA(S/EMISSÃO N.F.")));
    tela->findChild<QPushButton*>(QStringLiteral("cmdVenderItens"))->click();
    ASSERT_EQ(tela->AndamentoCupom(), 1);
    const Caixa pergunta{QStringLiteral("Tem certeza que deseja cancelar esse cupom?"), QStringLiteral("Cancelar cupom"),
                         vbYesNo, vbQuestion, vbDefaultButton2};
    auto* cancelar = tela->findChild<QPushButton*>(QStringLiteral("cmdCancelarVenda"));
    ASSERT_TRUE(cancelar->isEnabled());
    caixas.esperar(pergunta, vbNo);
    // Through the window at the button's place, as a mouse comes: the
    // press reaches whatever lies there, and the release too.
    QTest::mouseClick(principal().windowHandle(), Qt::LeftButton, {},
                      cancelar->mapTo(&principal(), cancelar->rect().center()));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    caixas.esperar(pergunta, vbNo);
    cancelar->setFocus();
    teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(tela->AndamentoCupom(), 1);
}

TEST_F(VenderTest, TelaQueSeFechaAoCarregarNaoDizMaisNada)
{
    Vexo::setIc_UsuarioLogado(true);
    Vexo::ObBOUsuario().ObVO().FlMCupomFiscal_I = Fl_OpcaoProibida;
    caixas.esperar({QStringLiteral("Usuario nao liberado para efetuar venda."),
                    QStringLiteral("Operacao nao permitida"), vbOKOnly, vbCritical},
                   vbOK);
    vender();
    EXPECT_EQ(molduraDaVenda(), nullptr);
    EXPECT_EQ(caixas.mostradas().size(), 1u);
}

}  // namespace
