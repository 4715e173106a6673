/*
 * Offers one day and reports through Ic_Selecionou whether it was chosen. Each showing puts the
 * focus on the picker, the event filter answers that focus by clearing the flag, and confirmar
 * sets it last, just before hiding.
 */
#include "SelecaoDeData.h"

#include "DTPicker.h"
#include "Data.h"
#include "Relogio.h"

#include <QEvent>

SelecaoDeData::SelecaoDeData(QWidget* pai)
    : DialogoDeData("SelecaoDeData", QStringLiteral("Selecione"), pai)
{
    construirControles({
        {.nome = "lblData", .tipo = TipoControle::Label, .caption = QStringLiteral("Data")},
        {.nome = "Data", .tipo = TipoControle::DTPicker, .tabIndex = 0},
        {.nome = "cmdSelecionar", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Selecionar"),
         .tabIndex = 1},
        {.nome = "cmdCancelar", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Cancelar"),
         .tabIndex = 2},
    });
    dispor("cmdSelecionar", "cmdCancelar");
}

bool SelecaoDeData::Form_Load()
{
    // The leading :: is needed: inside this class, Data names the picker's accessor and hides the
    // global Data.
    Data()->setValue(::Data::semHora(Relogio::atual().agora()));
    return true;
}

bool SelecaoDeData::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn && alvo == Data())
        Ic_Selecionou = false;
    return DialogoDeData::eventFilter(alvo, evento);
}

void SelecaoDeData::showEvent(QShowEvent* e)
{
    DialogoDeData::showEvent(e);
    // Also what resets the flag, through eventFilter; without it an earlier choice could still
    // count after a cancel.
    Data()->setFocus();
}

void SelecaoDeData::confirmar()
{
    Ic_Selecionou = true;
    hide();
}
