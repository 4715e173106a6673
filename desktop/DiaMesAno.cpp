/*
 * Builds a one-date dialog from a control table. The answer stays in the picker and in a flag,
 * which the caller reads after the window hides.
 */
#include "DiaMesAno.h"

#include "DTPicker.h"
#include "Data.h"
#include "Relogio.h"

DiaMesAno::DiaMesAno(QWidget* pai)
    : DialogoDeData("DiaMesAno", QStringLiteral("Data"), pai)
{
    construirControles({
        {.nome = "lblReferencia", .tipo = TipoControle::Label, .caption = QStringLiteral("Data:")},
        {.nome = "Dt_Referencia", .tipo = TipoControle::DTPicker, .tabIndex = 0},
        {.nome = "CmdOk", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Ok"), .tabIndex = 1},
        {.nome = "CmdCancela", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Cancela"),
         .tabIndex = 2},
    });
    // Must follow construirControles: it walks the controls built there and finds both buttons by
    // name.
    dispor("CmdOk", "CmdCancela");
    Dt_Referencia()->setValue(Data::semHora(Relogio::atual().agora()));
}

void DiaMesAno::cancelar()
{
    Fl_Cancelado = true;
    hide();
}
