#include "PrincipalNoBanco.h"

#include "ConsultaCheque.h"
#include "ExecutorModalRoteirizado.h"
#include "Formulario.h"
#include "TextBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using teste::ExecutorModalRoteirizado;

// A window of the program that notes when its closing runs.
class OutraJanela : public Formulario {
public:
    explicit OutraJanela(int& fechamentos)
        : m_fechamentos(fechamentos)
    {
        setObjectName(QStringLiteral("OutraJanela"));
    }

protected:
    void Form_Unload(bool&) override { ++m_fechamentos; }

private:
    int& m_fechamentos;
};

using ConsultaDeChequePeloMenu = PrincipalNoBanco;

// F6 shows the one consultation screen in the frame, maximised; asked for
// again it comes forward as the cashier left it.
TEST_F(ConsultaDeChequePeloMenu, UmaSoTelaQueVoltaComoEstava)
{
    janela->Load();
    janela->show();
    acao("mnuConsultarCheque").trigger();
    ConsultaCheque& tela = janela->TelaConsultaCheque();
    ASSERT_TRUE(tela.Carregado());
    ASSERT_EQ(janela->Frame().subWindowList().size(), 1);
    EXPECT_TRUE(janela->Frame().activeSubWindow()->isMaximized());
    EXPECT_EQ(acao("mnuConsultarCheque").shortcut(), QKeySequence(Qt::Key_F6));
    tela.controle<TextBox>("Vl_Cheque")->setText(QStringLiteral("123,45"));

    acao("mnuConsultarCheque").trigger();

    EXPECT_EQ(janela->Frame().subWindowList().size(), 1);
    EXPECT_EQ(&janela->TelaConsultaCheque(), &tela);
    EXPECT_EQ(tela.controle<TextBox>("Vl_Cheque")->Text(), QStringLiteral("123,45"));
    EXPECT_EQ(caixas.mostradas().size(), 0u);
}

// Each settings entry closes the program's other windows first, then shows
// its screen modally.
TEST_F(ConsultaDeChequePeloMenu, AjustesFechamAsOutrasJanelasAntes)
{
    struct Caso {
        const char* comando;
        const char* tela;
    };
    const Caso casos[] = {
        {"mnuConfiguracaoConsultaCheque", "ConfiguracoesConsultaDeCheque"},
        {"mnuConfiguracaoConsultaCheque2", "ConfiguracoesConsultaDeCheque2"},
        {"mnuConfiguracaoLeitorCmc7", "ConfiguracoesLeitoraCMC7"},
    };
    janela->Load();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        int fechamentos = 0;
        OutraJanela outra(fechamentos);
        outra.Mostrar();
        ExecutorModalRoteirizado executor;
        executor.esperar(QLatin1String(caso.tela), [&](QDialog& d) {
            EXPECT_EQ(fechamentos, 1) << "closed before the screen shows";
            d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
        });
        acao(caso.comando).trigger();
        EXPECT_FALSE(outra.Carregado());
    }
}

}  // namespace

namespace {

// The consultation's "+" registers a customer through the quick customer
// form, modal over the main window.
TEST_F(ConsultaDeChequePeloMenu, MaisAbreAInclusaoRapidaDeCliente)
{
    janela->Load();
    janela->show();
    acao("mnuConsultarCheque").trigger();
    ConsultaCheque& tela = janela->TelaConsultaCheque();
    ASSERT_TRUE(tela.controle<QPushButton>("cmdIncluirCliente")->isEnabled());
    ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("Cliente"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Cliente (Inclusão)"));
        d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
    });
    tela.controle<QPushButton>("cmdIncluirCliente")->click();
    EXPECT_EQ(executor.executados(), QStringList{QStringLiteral("Cliente")});
}

}  // namespace
