/*
 * Opens the sale screen on a database with a scripted printer and checks what decides whether it
 * loads, then how its fields, focus and buttons behave. The loading tests set the model or the
 * user's rights first, queue the box a refusal shows, and only then call abrirTela, whose result
 * tells whether the screen loaded. The calls recorded by ecf and the state of its port show how
 * far a refused load went. The remaining tests open the screen normally and work on its controls
 * by name.
 */
#include "TelaDeVendaNoBanco.h"

#include "BOECFBematechMP2xFIx.h"
#include "BOECFBematechTermica.h"
#include "ComboBox.h"
#include "MaskEdBox.h"
#include "TextBox.h"
#include "TextosCortados.h"
#include "VOSistema.h"

#include <QRegularExpression>
#include <QTabWidget>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

class CupomFiscalTest : public TelaDeVendaNoBanco {};

// The driver by the printer's model, the settings taking the printer's
// row; the models this version cannot drive are refused with their text.
TEST_F(CupomFiscalTest, ImpressoraVinculadaPeloModelo)
{
    const struct {
        int modelo;
        const char* classe;
        // A case has either a class or a refusal, the other being null: the refusal decides
        // whether a box is queued, the class whether the screen must load.
        const char* recusa;
    } casos[] = {
        {2, "BOECFBematechMP2xFIx", nullptr},
        {3, "BOECFBematechMP2xFIx", nullptr},
        {4, "BOECFBematechTermica", nullptr},
        {7, "BOECFBematechTermica", nullptr},
        {1, nullptr, "Impressora MP20FI é imcompatível com essa versão do sistema"},
        {5, nullptr, "Impressora Daruma é imcompatível com essa versão do sistema"},
        {6, nullptr, "Impressora Itautec é imcompatível com essa versão do sistema"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modelo);
        modelo(caso.modelo);
        iniciarModulo();
        // Zeroed after the module starts, so the 1 expected further down can only come from
        // opening the screen; the refusal's log entry also shows this 0 as its ECF.
        Vexo::ObBOSistema().ObVO().No_Ecf = 0;
        if (caso.recusa)
            caixas.esperar({QString::fromUtf8(caso.recusa), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                           vbOK);
        ecf.limparChamadas();
        const bool carregou = abrirTela();
        EXPECT_EQ(carregou, caso.classe != nullptr);
        if (!carregou) {
            EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(QStringLiteral(" -> CupomFiscal.IniciarImpressora, , CupomFiscal.Form_Load(Cupom:0 ECF:0)")));
            continue;
        }
        EXPECT_STREQ(tela->mObBOImpressora().nomeDaClasse(), caso.classe);
        const VOSistema& ajustes = Vexo::ObBOSistema().ObVO();
        EXPECT_EQ(ajustes.No_Ecf, 1);
        EXPECT_EQ(ajustes.No_Serie, QStringLiteral("BE0000SIM000001"));
        EXPECT_EQ(int(ajustes.Cd_ModeloECF), caso.modelo);
        EXPECT_TRUE(ecf.portaAberta());
        EXPECT_EQ(tela->No_CheckOutECF(), 1);
        // Destroying the screen must close the port, which also leaves it closed for the next
        // model.
        tela.reset();
        EXPECT_FALSE(ecf.portaAberta());
    }
}

TEST_F(CupomFiscalTest, ModeloNaoConfiguradoFechaATelaSemTocarAImpressora)
{
    // Both values lie outside the models 1 to 7 of the test above, on either side of the range.
    for (int semModelo : {0, 8}) {
        SCOPED_TRACE(semModelo);
        modelo(semModelo);
        iniciarModulo();
        caixas.esperar({QStringLiteral("Nao foi configurado o modelo do ECF"),
                        QStringLiteral("Nao configurado impressora cupom fiscal"), vbOKOnly, vbInformation},
                       vbOK);
        // Clears what was recorded up to here, so the search for AbrePortaSerial covers this
        // opening alone.
        ecf.limparChamadas();
        EXPECT_FALSE(abrirTela());
        EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("AbrePortaSerial")));
    }
}

TEST_F(CupomFiscalTest, CaixaSemDireitoDeVenderNuncaAbreAPortaDaImpressora)
{
    // The right counts only with a user logged in: the next test forbids the same right without
    // this line and the screen opens.
    Vexo::setIc_UsuarioLogado(true);
    Vexo::ObBOUsuario().ObVO().FlMCupomFiscal_I = Fl_OpcaoProibida;
    caixas.esperar({QStringLiteral("Usuario nao liberado para efetuar venda."),
                    QStringLiteral("Operacao nao permitida"), vbOKOnly, vbCritical},
                   vbOK);
    ecf.limparChamadas();
    EXPECT_FALSE(abrirTela());
    EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("AbrePortaSerial")));
    EXPECT_FALSE(ecf.portaAberta());
}

TEST_F(CupomFiscalTest, SemUsuarioLogadoODireitoNaoEConsultado)
{
    Vexo::ObBOUsuario().ObVO().FlMCupomFiscal_I = Fl_OpcaoProibida;
    ASSERT_TRUE(abrirTela());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_TRUE(ecf.portaAberta());
}

// Typing in the screen's fields: what each key becomes, and the warning a
// refused one gives.
TEST_F(CupomFiscalTest, FiltroDeTeclasPorCampo)
{
    ASSERT_TRUE(abrirTela());
    tela->show();
    const struct {
        const char* campo;
        int passo;
        char tecla;
        // What the field holds after the key: a '.' in an amount turns into ',', an 'a' in the
        // plate into 'A', and a refused key leaves it empty.
        const char* texto;
        const char* aviso;
    } casos[] = {
        {"Vl_Recebimento", 4, '.', ",", nullptr},
        {"Vl_Recebimento", 4, '7', "7", nullptr},
        {"Dt_Recebimento", 4, '/', "", nullptr},
        {"No_Hodometro", 0, 'a', "", "Aqui so e permitido a digitacao de Números"},
        {"No_Hodometro", 0, '5', "5", nullptr},
        {"Cd_Veiculo", 0, 'a', "A", nullptr},
        {"Cd_Veiculo", 0, '%', "", "Caractere nao permitido"},
        {"Nm_IdDocumentoRec", 4, '\'', "", "Caractere nao permitido"},
        {"Cd_Cartao", 0, '_', "", "Caractere nao permitido"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo + std::string(" ") + caso.tecla);
        // Qt gives no focus to a disabled widget, so the step's panel is enabled and its tab
        // brought forward before the field is focused.
        controle<QWidget>(qPrintable(QStringLiteral("PicturePassos(%1)").arg(caso.passo))).setEnabled(true);
        controle<QTabWidget>("SSTabPassos").setCurrentIndex(caso.passo);
        auto& campo = controle<QLineEdit>(caso.campo);
        campo.clear();
        campo.setFocus();
        if (caso.aviso) {
            // The digits-only warning has a title of its own; the other warning repeats its text
            // as the title.
            const bool numeros = QString::fromUtf8(caso.aviso).startsWith(QLatin1String("Aqui"));
            caixas.esperar({QString::fromUtf8(caso.aviso),
                            numeros ? QStringLiteral("Atencao") : QStringLiteral("Caractere nao permitido"), vbOKOnly,
                            vbExclamation},
                           vbOK);
        }
        QTest::keyClick(&campo, caso.tecla);
        // Blanks, underscores and slashes are taken out first, so a masked field holding nothing
        // else compares as empty.
        EXPECT_EQ(campo.text().remove(QRegularExpression(QStringLiteral("[ _/]"))), QString::fromUtf8(caso.texto));
        // A queued warning that never appeared would still be pending here and fail its own case.
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
}

// Enter walks the tab order; the traps above the visible area send the
// focus on to the item step.
TEST_F(CupomFiscalTest, ArmadilhasDeFocoLevamAoPassoSeguinte)
{
    ASSERT_TRUE(abrirTela());
    tela->show();
    // QApplication::focusWidget() reports a widget only while its window is active, and the checks
    // below depend on it.
    QApplication::setActiveWindow(tela.get());
    auto& passos = controle<QTabWidget>("SSTabPassos");
    passos.setCurrentIndex(1);
    auto& ultimoDoCliente = controle<QLineEdit>("Id_CampoExtraCF");
    ultimoDoCliente.setFocus();
    // Enter on this customer field goes from tab 1 straight to tab 3, passing over tab 2.
    QTest::keyClick(&ultimoDoCliente, Qt::Key_Return);
    EXPECT_EQ(passos.currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), &controle<QWidget>("cmdVenderItens"));

    passos.setCurrentIndex(0);
    controle<QWidget>("CorrecaoErroFoco(0)").setFocus();
    EXPECT_EQ(passos.currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), &controle<QWidget>("cmdVenderItens"));

    passos.setCurrentIndex(3);
    // With the item step's panel enabled, the second trap leads into its fields, to Cd_Bomba,
    // instead of to the cmdVenderItens button.
    controle<QWidget>("PicturePassos(3)").setEnabled(true);
    controle<QWidget>("CorrecaoErroFoco(1)").setFocus();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Cd_Bomba"));
}

// Every caption of the screen's buttons reads whole, "Excluir Item", the
// longest of the bottom row, too.
TEST_F(CupomFiscalTest, LegendasDosBotoesInteiras)
{
    ASSERT_TRUE(abrirTela());
    mostrarTela();
    // Comparing the joined list with an empty text, rather than testing its size, makes a failure
    // print which buttons are cut.
    EXPECT_EQ(teste::botoesCortados(*tela).join(u';').toStdString(), "");
}

}  // namespace
