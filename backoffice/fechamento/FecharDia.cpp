/*
 * Closes one day by handing it to a FechamentoDoDia, whose reports drive the grid, and joins the
 * run's answer and the user's cancel into one result.
 */
#include "FecharDia.h"

#include "FechamentoDoDia.h"
#include "ModuleVarnelo.h"
#include "Relogio.h"

FecharDia::FecharDia(QWidget* pai)
    : DayTaskScreen("FecharDia", QStringLiteral("Fechamento diário"), tarefasDoFechamento(true), 16, {1100, true}, pai)
{
}

void FecharDia::Form_Activate()
{
    AtualizarGrid();
    Relogio::atual().cederInterface();
}

bool FecharDia::fecharDia(const QDateTime& Dt_Dia, QString& Ds_Resultado,
                          bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, bool)
{
    return rodarDia(QStringLiteral(", vexo.FecharDia, "), [&] {
        No_TarefaAtual = 1;
        setCaptionDoDia(QStringLiteral("Fechando dia "), Dt_Dia);
        reconstruir();
        FechamentoDoDia fechamento(ModuleVarnelo::ObBOSistema());
        // Hooked up before the run starts, so that its first step is reported too; the caller's
        // text comes this way, as textoDoDia is dropped.
        acompanhar(fechamento, Ds_Resultado);
        QString textoDoDia;
        const bool passou =
            fechamento.fecharDia(Dt_Dia, Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, textoDoDia);
        return passou && !cancelado();
    });
}
