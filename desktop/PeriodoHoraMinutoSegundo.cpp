/*
 * Asks for a start and an end time within one day and reports the answer through Fl_Cancelado and
 * the two pickers. Form_Load gives both pickers the same fixed day, and confirmar hides the dialog
 * only when the times are in order.
 */
#include "PeriodoHoraMinutoSegundo.h"

#include "DTPicker.h"
#include "Data.h"

namespace {
const QString formatoHora = QStringLiteral("HH:mm:ss");
}

PeriodoHoraMinutoSegundo::PeriodoHoraMinutoSegundo(QWidget* pai)
    : DialogoDeData("PeriodoHoraMinutoSegundo", QStringLiteral("Horário"), pai)
{
    construirControles({
        {.nome = "lblInicial", .tipo = TipoControle::Label, .caption = QStringLiteral("Hora inicial:")},
        {.nome = "Hr_Inicial", .tipo = TipoControle::DTPicker, .tabIndex = 0},
        {.nome = "lblFinal", .tipo = TipoControle::Label, .caption = QStringLiteral("Hora final:")},
        {.nome = "Hr_Final", .tipo = TipoControle::DTPicker, .tabIndex = 1},
        {.nome = "CmdOk", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Ok"), .tabIndex = 2},
        {.nome = "CmdCancela", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Cancela"),
         .tabIndex = 3},
    });
    // These pickers show a time and no day, so the calendar drop-down is turned off; HH counts
    // hours from 00 to 23.
    for (DTPicker* p : {Hr_Inicial(), Hr_Final()}) {
        p->setCalendarPopup(false);
        p->setCustomFormat(formatoHora);
    }
    dispor("CmdOk", "CmdCancela");
}

// The times stand on 1 January 1900, the day the reports' time windows
// stand on.
bool PeriodoHoraMinutoSegundo::Form_Load()
{
    const QDate dia(1900, 1, 1);
    Hr_Inicial()->setValue(Data::civil(dia, QTime(0, 0, 0)));
    Hr_Final()->setValue(Data::civil(dia, QTime(23, 59, 59)));
    Fl_Cancelado = false;
    return true;
}

void PeriodoHoraMinutoSegundo::confirmar()
{
    // Equal times pass. A window cannot cross midnight: 22:00:00 to 06:00:00 is refused, and the
    // return leaves the dialog open with the typed times.
    if (Hr_Inicial()->Value().time() > Hr_Final()->Value().time()) {
        avisar(QStringLiteral("Horário final nao pode ser menor que inicial."));
        return;
    }
    Fl_Cancelado = false;
    hide();
}

void PeriodoHoraMinutoSegundo::cancelar()
{
    Fl_Cancelado = true;
    hide();
}
