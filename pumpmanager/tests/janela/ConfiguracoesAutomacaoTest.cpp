#include "GerenciadorNoBanco.h"

#include "ComboBox.h"
#include "ConfiguracoesAutomacao.h"
#include "ShapeFoco.h"
#include "TextBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

class ConfiguracoesAutomacaoTest : public GerenciadorNoBanco {
protected:
    Variant coluna(const QString& nome)
    {
        return ler(QStringLiteral("SELECT %1 FROM AutomacaoBomba WHERE Cd_PessoaUsuaria = 1").arg(nome), nome);
    }

    // Loaded and shown, as the window opens it, with the focus in the form.
    void abrir()
    {
        ASSERT_TRUE(tela.Load());
        tela.show();
        tela.activateWindow();
        QApplication::setActiveWindow(&tela);
    }

    ComboBox& lista(const char* nome) { return *tela.controle<ComboBox>(nome); }
    TextBox& caixa(const char* nome) { return *tela.controle<TextBox>(nome); }

    ConfiguracoesAutomacao tela{sistema, gravador, Qt::yellow};
};

// Every field shows the stored value by its name; the model list has no
// entry for the IMS02 box, so a record naming it shows no model.
TEST_F(ConfiguracoesAutomacaoTest, AbreComOsValoresGuardados)
{
    struct Caso {
        int modelo;
        QString modeloMostrado;
    };
    for (const Caso& caso : {Caso{1, QStringLiteral("COMPANY CBC 04")}, Caso{0, QStringLiteral("NENHUMA")},
                             Caso{2, QString()}}) {
        SCOPED_TRACE(caso.modelo);
        executar(QStringLiteral("DELETE FROM AutomacaoBomba"));
        gravarAutomacao(caso.modelo);
        ConfiguracoesAutomacao outra(sistema, gravador, Qt::yellow);
        ASSERT_TRUE(outra.Load());
        EXPECT_EQ(outra.controle<ComboBox>("Cd_ModeloAutomacaoBombas")->Text(), caso.modeloMostrado);
        EXPECT_EQ(outra.controle<ComboBox>("No_CompativelPreset")->Text(), QStringLiteral("SIM"));
        EXPECT_EQ(outra.controle<TextBox>("No_ContadorAutomacaoBombas")->Text(), QStringLiteral("123"));
        EXPECT_EQ(outra.controle<TextBox>("Qt_TempoVerificarAbastecimentosPerdidos")->Text(), QStringLiteral("15"));
        EXPECT_EQ(outra.controle<TextBox>("Qt_AbastecimentosPerdidos")->Text(), QStringLiteral("3"));
        EXPECT_EQ(outra.controle<ComboBox>("No_PortaAutomacao")->Text(), QStringLiteral("COM 2"));
        EXPECT_EQ(outra.controle<ComboBox>("No_ModoEncontrarQuantidade")->Text(),
                  QStringLiteral("QUANTIDADE RECEBIDA AUTOMAÇÃO"));
    }
    EXPECT_EQ(sistema.ObVO().Nm_MetodoAbriuConexao, QString());
}

// Saving stores every field by its name and makes this computer the
// automation computer, even when the row named another one; the screen
// closes.
TEST_F(ConfiguracoesAutomacaoTest, GravarGuardaOsCamposEEsteComputador)
{
    gravarAutomacao(2, 123, QStringLiteral("OUTRO-COMPUTADOR"));
    abrir();
    lista("Cd_ModeloAutomacaoBombas").setListIndex(1);
    lista("No_CompativelPreset").setListIndex(1);
    lista("No_PortaAutomacao").setListIndex(6);
    lista("No_ModoEncontrarQuantidade").setListIndex(0);
    caixa("No_ContadorAutomacaoBombas").setText(QStringLiteral("999"));
    caixa("Qt_TempoVerificarAbastecimentosPerdidos").setText(QStringLiteral("30"));
    caixa("Qt_AbastecimentosPerdidos").setText(QStringLiteral("0"));
    QTest::mouseClick(tela.controle<QPushButton>("cmdGravarFechar"), Qt::LeftButton);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(coluna(QStringLiteral("Cd_ModeloAutomacaoBombas")).paraLong(), 1);
    EXPECT_EQ(coluna(QStringLiteral("No_CompativelPreset")).paraLong(), 0);
    EXPECT_EQ(coluna(QStringLiteral("No_PortaAutomacao")).paraLong(), 7);
    EXPECT_EQ(coluna(QStringLiteral("No_ModoEncontrarQuantidade")).paraLong(), 0);
    EXPECT_EQ(coluna(QStringLiteral("No_ContadorAutomacaoBombas")).paraLong(), 999);
    EXPECT_EQ(coluna(QStringLiteral("Qt_TempoVerificarAbastecimentosPerdidos")).paraLong(), 30);
    EXPECT_EQ(coluna(QStringLiteral("Qt_AbastecimentosPerdidos")).paraLong(), 0);
    EXPECT_EQ(coluna(QStringLiteral("Nm_ComputadorAutomacao")).paraString(), VOSistema::Nm_Computador());
    // A column without a control keeps its stored value.
    EXPECT_TRUE(coluna(QStringLiteral("Ic_GerarAbastecimentoDasDiferencasDeEncerrante")).paraBoolean());
}

// A company without a row gets one on the first save.
TEST_F(ConfiguracoesAutomacaoTest, GravarSemLinhaInsere)
{
    abrir();
    lista("Cd_ModeloAutomacaoBombas").setListIndex(1);
    caixa("No_ContadorAutomacaoBombas").setText(QStringLiteral("7"));
    tela.cmdGravarFechar_Click();
    EXPECT_EQ(coluna(QStringLiteral("Cd_ModeloAutomacaoBombas")).paraLong(), 1);
    EXPECT_EQ(coluna(QStringLiteral("No_ContadorAutomacaoBombas")).paraLong(), 7);
}

// Letters typed into a count arrive in capitals; the save then fails with
// the error shown, nothing is stored and the screen stays open.
TEST_F(ConfiguracoesAutomacaoTest, TextoQueNaoEhNumeroNaoGrava)
{
    gravarAutomacao(1);
    abrir();
    TextBox& perdidos = caixa("Qt_AbastecimentosPerdidos");
    perdidos.setFocus();
    perdidos.clear();
    QTest::keyClicks(&perdidos, QStringLiteral("ab"));
    EXPECT_EQ(perdidos.Text(), QStringLiteral("AB"));
    caixas.esperar({QStringLiteral("Tipos incompatíveis"), Titulo, vbOKOnly, vbCritical}, vbOK);
    tela.cmdGravarFechar_Click();
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(coluna(QStringLiteral("Qt_AbastecimentosPerdidos")).paraLong(), 3);
    EXPECT_EQ(perdidos.Text(), QStringLiteral("AB"));
}

// "Fechar sem gravar" after edits stores nothing; the next opening shows
// the stored values again.
TEST_F(ConfiguracoesAutomacaoTest, FecharSemGravarNaoGuarda)
{
    gravarAutomacao(1);
    abrir();
    caixa("No_ContadorAutomacaoBombas").setText(QStringLiteral("555"));
    QTest::mouseClick(tela.controle<QPushButton>("cmdFecharSemGravar"), Qt::LeftButton);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(coluna(QStringLiteral("No_ContadorAutomacaoBombas")).paraLong(), 123);
    ConfiguracoesAutomacao outra(sistema, gravador, Qt::yellow);
    ASSERT_TRUE(outra.Load());
    EXPECT_EQ(outra.controle<TextBox>("No_ContadorAutomacaoBombas")->Text(), QStringLiteral("123"));
}

// The counter takes digits, "-" and ","; "." is refused with the warning.
// Enter moves on as Tab, Esc back as Shift+Tab and never closes the screen;
// the focus frame follows.
TEST_F(ConfiguracoesAutomacaoTest, DigitacaoEFoco)
{
    gravarAutomacao(1);
    abrir();
    TextBox& contador = caixa("No_ContadorAutomacaoBombas");
    contador.setFocus();
    contador.clear();
    caixas.esperar({QStringLiteral("Aqui so e permitido a digitacao de numeros"), QStringLiteral("Atencao"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    QTest::keyClicks(&contador, QStringLiteral("1.2-3,"));
    EXPECT_EQ(contador.Text(), QStringLiteral("12-3,"));
    QTest::keyClick(&contador, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Qt_TempoVerificarAbastecimentosPerdidos"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("No_CompativelPreset"));
    EXPECT_TRUE(tela.isVisible());
    const ShapeFoco& foco = *tela.controle<ShapeFoco>("ShapeFoco");
    EXPECT_TRUE(foco.isVisible());
    EXPECT_TRUE(foco.geometry().contains(lista("No_CompativelPreset").geometry()));
}

}  // namespace
