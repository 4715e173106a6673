/*
 * Drives the period dialog and the print-options dialog by keyboard, as a user would, and then
 * reads the outcome each leaves behind. The fixture's mostrar registers what to do once the dialog
 * is up, shows it modally and demands that the keys close it. Keys go to whatever has the focus,
 * so the cases depend on tab order and on the control focused at the start. Expected message boxes
 * are queued beforehand and counted afterwards.
 */
#include "TelaDoDiaNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "CheckBox.h"
#include "DTPicker.h"
#include "OpcoesImpressaoLmc.h"
#include "OptionButton.h"
#include "PeriodoFechamentoDiario.h"

#include <functional>

namespace {

class DialogosDoDiaTest : public TelaDoDiaNoBanco {
protected:
    // The dialog shown as the main window shows it, answered by the keys.
    template <class D>
    void mostrar(D& dialogo, const std::function<void(D&)>& teclas)
    {
        // Registered before MostrarModal, which does not come back until the dialog is closed; the
        // keys must therefore be sent from inside this callback.
        modais.esperar(dialogo.objectName(), [&](QDialog& d) {
            d.activateWindow();
            // Keys are sent to the focused widget, so nothing may be typed before the window is
            // active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            teste::fotografar(d, d.objectName());
            EXPECT_EQ(teste::textosCortados(d).join(QStringLiteral("; ")).toStdString(), "");
            teclas(dialogo);
            // A button's access key clicks it a moment later.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
        });
        ASSERT_TRUE(dialogo.MostrarModal());
    }
};

void teclar(Qt::Key tecla, int vezes = 1, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    for (int i = 0; i < vezes; ++i)
        DigitacaoNoFoco::teclar(tecla, mod);
}

// The main window's presets: from the day after the last closed day, which
// the user may not change, to yesterday.
void abrirComoAPrincipal(PeriodoFechamentoDiario& p, const QDateTime& ultimoFechamento, const QDateTime& ontem)
{
    // Load comes first because Form_Load writes today into both pickers and would overwrite these
    // presets.
    ASSERT_TRUE(p.Load());
    p.Dt_Inicial().setValue(ultimoFechamento.addDays(1));
    // With the initial date disabled, the focus starts on Dt_Final, and tab order skips the first
    // picker.
    p.Dt_Inicial().setEnabled(false);
    p.Dt_Final().setValue(ontem);
}

// Each row is one way to leave the dialog, with the flags, the check box and the final date it
// must leave. The period starts as 01/03 to 04/03, the day after 29/02 up to the preset final day.
TEST_F(DialogosDoDiaTest, PeriodoFechamentoPeloTeclado)
{
    const Caixa erroNaData{QStringLiteral("Data final nao pode ser menor que a inicial."),
                           QStringLiteral("Erro na data"), vbOKOnly, vbExclamation};
    const struct {
        const char* caso;
        std::function<void()> teclas;
        bool mensagem, cancelado, erroValidacao, ignorar;
        QDateTime final;
    } casos[] = {
        {"final antes do inicial",
         [] {
             // 28/02 is before the initial 01/03, so "&Ok" shows the message, sets the validation
             // flag and still closes the dialog.
             DigitacaoNoFoco::digitar(QStringLiteral("28022024"));
             teclar(Qt::Key_O, 1, Qt::AltModifier);
         },
         true, false, true, false, dia(28, 2)},
        {"um dia so, com a caixa marcada",
         [] {
             // Three steps down take the final day from 04/03 to 01/03, equal to the initial one.
             // Enter then moves to the check box, Space ticks it, Enter moves to "&Ok" and the
             // last Enter presses it.
             teclar(Qt::Key_Down, 3);
             teclar(Qt::Key_Return);
             teclar(Qt::Key_Space);
             teclar(Qt::Key_Return);
             teclar(Qt::Key_Return);
         },
         false, false, false, true, dia(1)},
        {"&Cancela", [] { teclar(Qt::Key_C, 1, Qt::AltModifier); }, false, true, false, false, dia(4)},
        {"moldura da janela", [] { QApplication::activeWindow()->close(); }, false, true, false, false, dia(4)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.mensagem)
            caixas.esperar(erroNaData, vbOK);
        // A new dialog for each case, so no flag carries over from the one before.
        PeriodoFechamentoDiario periodo;
        abrirComoAPrincipal(periodo, dia(29, 2), dia(4));
        mostrar<PeriodoFechamentoDiario>(periodo, [&](PeriodoFechamentoDiario&) {
            EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Final"));
            c.teclas();
        });
        // Zero pending shows that the expected message really appeared.
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(periodo.Fl_Cancelado().Value(), c.cancelado);
        EXPECT_EQ(periodo.Ic_ErroValidacao().Value(), c.erroValidacao);
        EXPECT_EQ(periodo.Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida().Value(), c.ignorar ? 1 : 0);
        EXPECT_EQ(periodo.Dt_Final().Value().date(), c.final.date());
        // The initial date is the same in all the cases, as the user cannot change it.
        EXPECT_EQ(periodo.Dt_Inicial().Value().date(), dia(1).date());
    }
}

// A final day its month lacks: "&Ok" says so by the field's caption and the
// dialog stays, nothing marked, the typed text kept; typed again, it closes
// with that day.
TEST_F(DialogosDoDiaTest, PeriodoRecusaDataQueNaoExiste)
{
    PeriodoFechamentoDiario periodo;
    abrirComoAPrincipal(periodo, dia(29, 2), dia(4));
    // Set beforehand as a probe: CmdOk_Click clears this flag only once both dates are accepted,
    // so finding it still true below shows that the refusal came first.
    periodo.Fl_Cancelado().setValue(true);
    mostrar<PeriodoFechamentoDiario>(periodo, [&](PeriodoFechamentoDiario& p) {
        DigitacaoNoFoco::digitar(QStringLiteral("31022026"));
        caixas.esperar({QStringLiteral("O valor de Final não é uma data válida."), QStringLiteral("Erro na data"),
                        vbOKOnly, vbExclamation},
                       vbOK);
        teclar(Qt::Key_O, 1, Qt::AltModifier);
        // The access key clicks a moment later, so the message is waited for before the dialog's
        // state is read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return caixas.pendentes() == 0; }, 1000));
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(p.Fl_Cancelado().Value());
        EXPECT_EQ(p.Dt_Final().text(), QStringLiteral("31/02/2026"));
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Final"));
        teste::fotografar(p, QStringLiteral("PeriodoFechamentoDataRecusada"));
        // Selects the whole rejected text, so that the new digits replace it from the start.
        teclar(Qt::Key_A, 1, Qt::ControlModifier);
        DigitacaoNoFoco::digitar(QStringLiteral("28022026"));
        teclar(Qt::Key_O, 1, Qt::AltModifier);
    });
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_FALSE(periodo.Fl_Cancelado().Value());
    EXPECT_FALSE(periodo.Ic_ErroValidacao().Value());
    EXPECT_EQ(periodo.Dt_Final().Value().date(), QDate(2026, 2, 28));
}

// Enter and Escape move the focus one control, also out of a picker, and
// Escape never closes the dialog.
TEST_F(DialogosDoDiaTest, PeriodoEnterEEscapeMovemOFocoUmaVez)
{
    PeriodoFechamentoDiario periodo;
    abrirComoAPrincipal(periodo, dia(29, 2), dia(4));
    mostrar<PeriodoFechamentoDiario>(periodo, [&](PeriodoFechamentoDiario& p) {
        // Each step starts where the last one ended, beginning at Dt_Final, so the order matters.
        // The last Escape goes back from Dt_Final past the disabled initial date and wraps round
        // to CmdCancela, the end of the tab order.
        const char* const caminho[][2] = {
            {"Enter", "Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida"},
            {"Enter", "CmdOk"},
            {"Escape", "Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida"},
            {"Escape", "Dt_Final"},
            {"Escape", "CmdCancela"},
        };
        for (const auto& passo : caminho) {
            SCOPED_TRACE(passo[1]);
            teclar(QLatin1String(passo[0]) == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
            EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(passo[1]));
            // Checked after every key, since Escape would close a plain QDialog.
            EXPECT_TRUE(p.isVisible());
        }
        auto* foco = p.findChild<QWidget*>(QStringLiteral("ShapeFoco"));
        auto* cancela = p.findChild<QWidget*>(QStringLiteral("CmdCancela"));
        EXPECT_TRUE(foco->isVisible());
        // The highlight must surround the focused button, which shows that it followed the focus
        // to the last stop.
        EXPECT_TRUE(foco->geometry().contains(cancela->geometry()));
        // Enter on the focused "&Cancela" presses it, and this is what ends the modal run.
        teclar(Qt::Key_Return);
    });
    EXPECT_TRUE(periodo.Fl_Cancelado().Value());
}

// The focus starts on "Sim", which is already chosen. The two cancelled cases expect the
// page-number option to be true, because cancelling leaves the choice alone.
TEST_F(DialogosDoDiaTest, OpcoesDeImpressaoPeloTeclado)
{
    const struct {
        const char* caso;
        std::function<void()> teclas;
        bool cancelar, numeroDePagina;
    } casos[] = {
        {"OK de uma vez",
         [] {
             // One Tab leaves the pair of options as a whole and lands on OK, not on "Não".
             teclar(Qt::Key_Tab);
             teclar(Qt::Key_Space);
         },
         false, true},
        {"Não e depois OK",
         [] {
             // The arrow moves the choice to "Não" within the pair; Tab then goes on to OK.
             teclar(Qt::Key_Down);
             teclar(Qt::Key_Tab);
             teclar(Qt::Key_Space);
         },
         false, false},
        {"Cancelar",
         [] {
             teclar(Qt::Key_Tab, 2);
             // Confirms that the second Tab reached the cancel button, so that Space cannot press
             // another one unnoticed.
             EXPECT_EQ(QApplication::focusWidget()->property("text").toString(), QStringLiteral("Cancelar"));
             teclar(Qt::Key_Space);
         },
         true, true},
        {"moldura da janela", [] { QApplication::activeWindow()->close(); }, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        OpcoesImpressaoLmc opcoes;
        mostrar<OpcoesImpressaoLmc>(opcoes, [&](OpcoesImpressaoLmc&) {
            EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("OptSim"));
            c.teclas();
        });
        EXPECT_EQ(opcoes.Ic_Cancelar, c.cancelar);
        EXPECT_EQ(opcoes.Ic_ImprimirNumeroPagina(), c.numeroDePagina);
    }
}

}  // namespace
