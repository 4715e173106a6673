/*
 * Asks for a period with a day picker and an hour picker at each end, in one shared window that
 * padrao() creates on demand. Form_Load sets the defaults, and confirmar or cancelar hides the
 * window with Fl_Cancelado telling which it was. The pickers keep their values while hidden, and
 * callers read them there.
 */
#include "PeriodoDiaMesAnoHoraMinutoSegundo.h"

#include "DTPicker.h"
#include "Data.h"
#include "Relogio.h"

#include <QCoreApplication>

PeriodoDiaMesAnoHoraMinutoSegundo::PeriodoDiaMesAnoHoraMinutoSegundo(QWidget* pai)
    : DialogoDeData("PeriodoDiaMesAnoHoraMinutoSegundo", QStringLiteral("Período"), pai)
{
    construirControles({
        {.nome = "lblDtInicial", .tipo = TipoControle::Label, .caption = QStringLiteral("Data inicial:")},
        {.nome = "Dt_Inicial", .tipo = TipoControle::DTPicker, .tabIndex = 0},
        {.nome = "lblHrInicial", .tipo = TipoControle::Label, .caption = QStringLiteral("Hora inicial:")},
        {.nome = "Hr_Inicial", .tipo = TipoControle::DTPicker, .tabIndex = 1},
        {.nome = "lblDtFinal", .tipo = TipoControle::Label, .caption = QStringLiteral("Data final:")},
        {.nome = "Dt_Final", .tipo = TipoControle::DTPicker, .tabIndex = 2},
        {.nome = "lblHrFinal", .tipo = TipoControle::Label, .caption = QStringLiteral("Hora final:")},
        {.nome = "Hr_Final", .tipo = TipoControle::DTPicker, .tabIndex = 3},
        {.nome = "CmdOk", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Ok"), .tabIndex = 4},
        {.nome = "CmdCancela", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Cancela"),
         .tabIndex = 5},
    });
    for (DTPicker* p : {Hr_Inicial(), Hr_Final()}) {
        p->setCalendarPopup(false);
        p->setCustomFormat(QStringLiteral("HH:mm:ss"));
    }
    dispor("CmdOk", "CmdCancela");
}

namespace {
PeriodoDiaMesAnoHoraMinutoSegundo* instancia = nullptr;
}

// Released while the application object still exists, as a window must be.
PeriodoDiaMesAnoHoraMinutoSegundo& PeriodoDiaMesAnoHoraMinutoSegundo::padrao()
{
    if (!instancia) {
        instancia = new PeriodoDiaMesAnoHoraMinutoSegundo;
        // Registered once per instance created; Qt runs it as the application object is destroyed.
        // The null keeps the pointer from dangling.
        qAddPostRoutine([] {
            delete instancia;
            instancia = nullptr;
        });
    }
    return *instancia;
}

bool PeriodoDiaMesAnoHoraMinutoSegundo::Form_Load()
{
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    Dt_Inicial()->setValue(hoje);
    Dt_Final()->setValue(hoje);
    // The hour pickers also carry the day of the load, which nothing here moves when a Dt_ picker
    // changes: take the day from Dt_ and the time from Hr_.
    Hr_Inicial()->setValue(Data::civil(hoje.date(), QTime(0, 0, 0)));
    Hr_Final()->setValue(Data::civil(hoje.date(), QTime(23, 59, 59)));
    Fl_Cancelado = false;
    return true;
}

void PeriodoDiaMesAnoHoraMinutoSegundo::showEvent(QShowEvent* e)
{
    DialogoDeData::showEvent(e);
    // The reused window would otherwise come back with the focus where it was left.
    Dt_Inicial()->setFocus();
}

void PeriodoDiaMesAnoHoraMinutoSegundo::confirmar()
{
    // Hours take no part in this test: a single day from 18:00:00 to 06:00:00 is accepted.
    if (Dt_Final()->Value().date() < Dt_Inicial()->Value().date()) {
        avisar(QStringLiteral("Data final nao pode ser menor que a inicial."));
        return;
    }
    Fl_Cancelado = false;
    hide();
}

void PeriodoDiaMesAnoHoraMinutoSegundo::cancelar()
{
    Fl_Cancelado = true;
    hide();
}
