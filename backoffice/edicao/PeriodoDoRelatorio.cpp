/*
 * Runs the day picker modally over a screen and hands back the chosen period; both ways of
 * returning false leave inicio and fim as the caller passed them.
 */
#include "PeriodoDoRelatorio.h"

#include "CaixaMensagem.h"
#include "DTPicker.h"
#include "Data.h"
#include "PeriodoDiaMesAno.h"

#include <QWidget>

bool periodoDoRelatorio(QWidget& tela, QDateTime& inicio, QDateTime& fim, bool recusarInvertido)
{
    PeriodoDiaMesAno periodo(&tela);
    periodo.MostrarModal();
    tela.activateWindow();
    if (periodo.Fl_Cancelado) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado"),
                                       vbOKOnly, vbInformation);
        return false;
    }
    // No message here: the caller just gets false. Without recusarInvertido the dates are returned
    // even after Ic_ErroValidacao was set.
    if (recusarInvertido && periodo.Ic_ErroValidacao)
        return false;
    inicio = Data::semHora(periodo.Dt_Inicial()->Value());
    fim = Data::semHora(periodo.Dt_Final()->Value());
    return true;
}
