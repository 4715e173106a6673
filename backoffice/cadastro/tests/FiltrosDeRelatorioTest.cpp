/*
 * Drives two modal report filter dialogs by keyboard and checks what each leaves behind for its
 * caller. Each test is a table whose rows pair a key script with the expected cancel flag and
 * choice. For each row a new dialog goes through mostrarETeclar, which registers the script before
 * the modal call and runs it while the dialog is open. The dialog outlives that call, so the test
 * then reads the flag and the choice straight from it.
 */
#include "CheckBox.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "FiltroRelatorioClientes.h"
#include "FiltroRelatorioVeiculosDoCliente.h"
#include "Retrato.h"
#include "TextosCortados.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using teste::DigitacaoNoFoco;

void teclar(Qt::Key tecla, int vezes = 1, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    for (int i = 0; i < vezes; ++i)
        DigitacaoNoFoco::teclar(tecla, mod);
}

// A new dialog of the kind shown modally, as its opener shows it, answered
// by the keys; the dialog is handed back once it hid itself.
template <class D>
void mostrarETeclar(D& dialogo, const std::function<void()>& teclas)
{
    // The script has to be registered before MostrarModal, and this object has to live until that
    // call returns, because the keys are sent from inside it.
    teste::ExecutorModalRoteirizado modais;
    modais.esperar(dialogo.objectName(), [&](QDialog& d) {
        d.activateWindow();
        // A failed assertion here leaves only the lambda, so no key is sent to a window that never
        // became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        teste::fotografar(d, d.objectName());
        // Joining the cut texts and comparing with "" makes a failure print the texts themselves.
        EXPECT_EQ(teste::textosCortados(d).join(QStringLiteral("; ")).toStdString(), "");
        // The Tab counts in both tables start from this button; another initial focus would shift
        // them all.
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("OKButton"));
        teclas();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000)) << "the dialog hid itself";
    });
    // True is expected for cancelled rows too, so cancelling shows only in Ic_Cancelar.
    ASSERT_TRUE(dialogo.MostrarModal());
}

void fecharPelaMoldura()
{
    // The active window is the dialog, since mostrarETeclar waits for its activation before
    // running the script.
    QApplication::activeWindow()->close();
}

// The customer filter: its two boxes never both checked, OK and Enter
// keeping the choice, Cancel, Esc and the window frame cancelling.
TEST(FiltroRelatorioClientesTest, EscolhasPeloTeclado)
{
    const struct {
        const char* caso;
        std::function<void()> teclas;
        bool cancelar;
        // Box values after closing, 1 checked and 0 unchecked. Cancelling does not restore them:
        // the row that chooses and then cancels expects 0 and 1.
        int todos, assinado;
    } casos[] = {
        {"OK de pronto", [] { teclar(Qt::Key_Return); }, false, 1, 0},
        {"somente assinado desmarca Todos",
         [] {
             // Tab cycles through four stops: OK, Cancel, chkTodos,
             // chkIncluirClienteCupomFiscalLiberado. Three presses from OK reach the last one.
             teclar(Qt::Key_Tab, 3);
             EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("chkIncluirClienteCupomFiscalLiberado"));
             teclar(Qt::Key_Space);
             teclar(Qt::Key_Return);
         },
         false, 0, 1},
        {"Todos de novo desmarca o assinado",
         [] {
             teclar(Qt::Key_Tab, 3);
             teclar(Qt::Key_Space);
             teclar(Qt::Key_Tab, 1, Qt::ShiftModifier);
             EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("chkTodos"));
             teclar(Qt::Key_Space);
             teclar(Qt::Key_Return);
         },
         false, 1, 0},
        {"desmarcar Todos deixa os dois desmarcados",
         [] {
             teclar(Qt::Key_Tab, 2);
             teclar(Qt::Key_Space);
             // From chkTodos, two Tabs pass the other box and wrap round to OK.
             teclar(Qt::Key_Tab, 2);
             EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("OKButton"));
             teclar(Qt::Key_Return);
         },
         false, 0, 0},
        {"Cancel depois de escolher",
         [] {
             teclar(Qt::Key_Tab, 3);
             teclar(Qt::Key_Space);
             teclar(Qt::Key_Tab, 2, Qt::ShiftModifier);
             EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("CancelButton"));
             teclar(Qt::Key_Return);
         },
         true, 0, 1},
        {"Esc",
         [] {
             teclar(Qt::Key_Tab, 2);
             teclar(Qt::Key_Space);
             teclar(Qt::Key_Escape);
         },
         true, 0, 0},
        {"moldura da janela", fecharPelaMoldura, true, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new dialog for each row keeps one row's choice out of the next; the untouched rows
        // therefore show the initial state, 1 and 0.
        FiltroRelatorioClientes filtro;
        EXPECT_FALSE(filtro.Ic_Cancelar);
        mostrarETeclar(filtro, c.teclas);
        EXPECT_EQ(filtro.Ic_Cancelar, c.cancelar);
        EXPECT_EQ(filtro.chkTodos().Value(), c.todos);
        EXPECT_EQ(filtro.chkIncluirClienteCupomFiscalLiberado().Value(), c.assinado);
    }
}

// The vehicle filter: Tab reaches the frame on "Bloqueados", the arrows
// move within it (top to bottom "Todos", "Bloqueados", "Liberados") and the
// space bar chooses.
TEST(FiltroRelatorioVeiculosDoClienteTest, SituacaoPeloTeclado)
{
    // Starts with the focus on OK. Key_unknown means no arrow is pressed, and opcao is the option
    // expected to have the focus before the space bar.
    const auto escolher = [](Qt::Key seta, const char* opcao) {
        teclar(Qt::Key_Tab, 2);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("OptBloqueados"));
        if (seta != Qt::Key_unknown)
            teclar(seta);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(opcao));
        teclar(Qt::Key_Space);
    };
    const struct {
        const char* caso;
        std::function<void()> teclas;
        bool cancelar;
        int16_t situacao;
    } casos[] = {
        {"OK de pronto", [] { teclar(Qt::Key_Return); }, false, 0},
        {"Bloqueados",
         [&] {
             escolher(Qt::Key_unknown, "OptBloqueados");
             teclar(Qt::Key_Return);
         },
         false, 3},
        {"Liberados",
         [&] {
             escolher(Qt::Key_Down, "OptLiberados");
             teclar(Qt::Key_Return);
         },
         false, 2},
        {"Todos depois de Liberados",
         [&] {
             escolher(Qt::Key_Down, "OptLiberados");
             teclar(Qt::Key_Up, 2);
             EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("OptTodos"));
             teclar(Qt::Key_Space);
             teclar(Qt::Key_Return);
         },
         false, 0},
        {"Cancel depois de Liberados",
         [&] {
             escolher(Qt::Key_Down, "OptLiberados");
             // The whole frame is a single Tab stop, so from any option the first Tab reaches OK
             // and the second Cancel.
             teclar(Qt::Key_Tab, 2);
             EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("CancelButton"));
             teclar(Qt::Key_Space);
         },
         true, 2},
        {"Esc depois de Bloqueados",
         [&] {
             escolher(Qt::Key_unknown, "OptBloqueados");
             // Esc sets the cancel flag but leaves the chosen 3 in place.
             teclar(Qt::Key_Escape);
         },
         true, 3},
        {"moldura da janela", fecharPelaMoldura, true, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FiltroRelatorioVeiculosDoCliente filtro;
        EXPECT_FALSE(filtro.Ic_Cancelar);
        mostrarETeclar(filtro, c.teclas);
        EXPECT_EQ(filtro.Ic_Cancelar, c.cancelar);
        EXPECT_EQ(filtro.No_SituacaoCredito(), c.situacao);
    }
}

}  // namespace
