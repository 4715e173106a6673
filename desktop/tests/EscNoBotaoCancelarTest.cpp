/*
 * Opens dialogs that have a cancel button, types Esc at the focused control and counts the clicks
 * the button receives. One table drives both the Formulario dialogs and the plain QDialog windows
 * through a common factory signature. The second test checks the opposite: Esc leaves the window
 * open when the button is hidden or Shift is held.
 */
#include "BancoDeDados.h"
#include "DiaMesAno.h"
#include "DigitacaoNoFoco.h"
#include "JanelaAndamento.h"
#include "JanelaFormularioDialogo.h"
#include "JanelaMensagemProcessamento.h"
#include "PeriodoDiaMesAno.h"
#include "PeriodoDiaMesAnoHoraMinutoSegundo.h"
#include "PeriodoHoraMinutoSegundo.h"
#include "SelecaoDeData.h"
#include "VOSistema.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Caso {
    const char* dialogo;
    std::function<std::unique_ptr<QDialog>()> criar;
    const char* cancelar;
    bool fecha;  // the cancel button hides it
};

// Gives every default-constructible dialog the same signature, so the table can name the type
// instead of repeating a lambda.
template <class D>
std::unique_ptr<QDialog> novo()
{
    return std::make_unique<D>();
}

// The waiting windows built here need the cancel button switched on first, since Esc does nothing
// while it is hidden.
template <class Espera>
std::unique_ptr<QDialog> esperaComCancelar()
{
    auto janela = std::make_unique<Espera>();
    janela->setIc_MostrarBotaoCancelamento(true);
    return janela;
}

VOSistema sistema;

}  // namespace

// Esc typed at the focused control presses the dialog's cancel button, as a
// VB form's button marked Cancel answered it; it presses nothing else.
TEST(EscNoBotaoCancelar, CadaDialogoComBotaoDeCancelar)
{
    const Caso casos[] = {
        {"PeriodoDiaMesAno", novo<PeriodoDiaMesAno>, "CmdCancela", true},
        {"PeriodoHoraMinutoSegundo", novo<PeriodoHoraMinutoSegundo>, "CmdCancela", true},
        {"PeriodoDiaMesAnoHoraMinutoSegundo", novo<PeriodoDiaMesAnoHoraMinutoSegundo>, "CmdCancela", true},
        {"DiaMesAno", novo<DiaMesAno>, "CmdCancela", true},
        {"SelecaoDeData", novo<SelecaoDeData>, "cmdCancelar", true},
        {"BancoDeDados", [] { return std::make_unique<BancoDeDados>(sistema); }, "cmdCancel", true},
        {"FormularioDialogo", esperaComCancelar<JanelaFormularioDialogo>, "cmdCancelar", false},
        {"Andamento", esperaComCancelar<JanelaAndamento>, "cmdCancelar", false},
        {"MensagemProcessamento", novo<JanelaMensagemProcessamento>, "cmdCancelar", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dialogo);
        const std::unique_ptr<QDialog> d = caso.criar();
        // Not every dialog in the table is a Formulario, hence the cast. Those that are must load
        // before being shown, and Load returns false if the form refuses.
        if (auto* f = dynamic_cast<Formulario*>(d.get())) {
            ASSERT_TRUE(f->Load());
        }
        d->show();
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        auto* cancelar = d->findChild<QPushButton*>(QLatin1String(caso.cancelar));
        ASSERT_NE(cancelar, nullptr);
        // The key goes to the focused control, so a dialog that opens with no focus is given one.
        if (!d->focusWidget())
            cancelar->setFocus();
        int cliques = 0;
        QObject::connect(cancelar, &QPushButton::clicked, [&] { ++cliques; });
        teste::DigitacaoNoFoco::teclar(Qt::Key_Escape);
        EXPECT_EQ(cliques, 1);
        // A case with fecha false must still be visible here: its button was clicked once, but the
        // click does not hide the window.
        EXPECT_EQ(d->isVisible(), !caso.fecha);
    }
}

// Esc with a modifier, or with the cancel button hidden, presses nothing.
TEST(EscNoBotaoCancelar, SemBotaoVisivelOuComModificadorNadaAcontece)
{
    // Built directly, without setIc_MostrarBotaoCancelamento(true), so its cancel button stays
    // hidden.
    JanelaFormularioDialogo espera;
    espera.show();
    QApplication::setActiveWindow(&espera);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&espera));
    espera.setFocus();
    teste::DigitacaoNoFoco::teclar(Qt::Key_Escape);
    EXPECT_FALSE(espera.Ic_Cancelar());
    EXPECT_TRUE(espera.isVisible());

    PeriodoDiaMesAno periodo;
    ASSERT_TRUE(periodo.Load());
    periodo.show();
    QApplication::setActiveWindow(&periodo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&periodo));
    // Cleared just before the key, so a true value afterwards could only come from Shift+Esc.
    periodo.Fl_Cancelado = false;
    teste::DigitacaoNoFoco::teclar(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(periodo.Fl_Cancelado);
    EXPECT_TRUE(periodo.isVisible());
}
