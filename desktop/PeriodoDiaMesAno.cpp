/*
 * Turns the two buttons into flags that the caller reads once the dialog is hidden, with both
 * pickers starting on today. A caller needs Fl_Cancelado and Ic_ErroValidacao together, since a
 * refused period also ends with Fl_Cancelado false.
 */
#include "PeriodoDiaMesAno.h"

#include "DTPicker.h"
#include "Data.h"
#include "Relogio.h"

PeriodoDiaMesAno::PeriodoDiaMesAno(QWidget* pai)
    : DialogoDeData("PeriodoDiaMesAno", QStringLiteral("Período"), pai)
{
    construirControles({
        {.nome = "lblInicial", .tipo = TipoControle::Label, .caption = QStringLiteral("Data inicial:")},
        {.nome = "Dt_Inicial", .tipo = TipoControle::DTPicker, .tabIndex = 0},
        {.nome = "lblFinal", .tipo = TipoControle::Label, .caption = QStringLiteral("Data final:")},
        {.nome = "Dt_Final", .tipo = TipoControle::DTPicker, .tabIndex = 1},
        {.nome = "CmdOk", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Ok"), .tabIndex = 2},
        {.nome = "CmdCancela", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("&Cancela"),
         .tabIndex = 3},
    });
    dispor("CmdOk", "CmdCancela");
}

bool PeriodoDiaMesAno::Form_Load()
{
    // One reading of the clock serves both pickers, so they agree even if midnight passes during
    // the load.
    const QDateTime hoje = Data::semHora(Relogio::atual().agora());
    Dt_Inicial()->setValue(hoje);
    Dt_Final()->setValue(hoje);
    return true;
}

void PeriodoDiaMesAno::confirmar()
{
    // Equal days pass; 10 March to 9 March raises the flag.
    if (Dt_Final()->Value().date() < Dt_Inicial()->Value().date()) {
        avisar(QStringLiteral("Data final nao pode ser menor que a inicial."));
        Ic_ErroValidacao = true;
    }
    Fl_Cancelado = false;
    hide();
}

void PeriodoDiaMesAno::cancelar()
{
    Fl_Cancelado = true;
    hide();
}
