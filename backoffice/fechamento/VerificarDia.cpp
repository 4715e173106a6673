/*
 * Runs the closing's checks on one day through FechamentoDoDia::verificarDia, with the grid marked
 * from the run's reports. No cancel button is asked for, so the result is the run's answer alone.
 */
#include "VerificarDia.h"

#include "FechamentoDoDia.h"
#include "ModuleVarnelo.h"

VerificarDia::VerificarDia(QWidget* pai)
    : DayTaskScreen("VerificarDia", QStringLiteral("Verificação de movimento diário"), tarefasDoFechamento(false), 13,
                    {600, false}, pai)
{
}

bool VerificarDia::verificarDia(const QDateTime& Dt_Dia, QString& Ds_Resultado)
{
    return rodarDia(QStringLiteral(" ,  vexo.Verificar"), [&] {
        No_TarefaAtual = 1;
        setCaptionDoDia(QStringLiteral("Verificando dia "), Dt_Dia);
        reconstruir();
        FechamentoDoDia fechamento(ModuleVarnelo::ObBOSistema());
        acompanhar(fechamento, Ds_Resultado);
        QString textoDoDia;
        return fechamento.verificarDia(Dt_Dia, textoDoDia);
    });
}
