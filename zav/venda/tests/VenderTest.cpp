#include "TelaDeVendaNoBanco.h"

#include "Principal.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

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
