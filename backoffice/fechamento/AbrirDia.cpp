#include "AbrirDia.h"

#include "FechamentoDoDia.h"
#include "ModuleVarnelo.h"

AbrirDia::AbrirDia(QWidget* pai)
    : DayTaskScreen("AbrirDia", QStringLiteral("Exclusão de fechamento diário"),
                    {{1, QStringLiteral("Grava abertura do dia"), false}}, 2, {600, false}, pai)
{
}

// The run writes the record and the company row in one transaction and
// raises what it cannot write, so the task passes whenever it returns.
bool AbrirDia::abrirDia(const QDateTime& Dt_Dia, QString& Ds_Resultado)
{
    return rodarDia(QStringLiteral(", vexo.Abrir, "), [&] {
        No_TarefaAtual = 1;
        setCaptionDoDia(QStringLiteral("Cancelando fechamento do dia "), Dt_Dia);
        reconstruir();
        FechamentoDoDia fechamento(ModuleVarnelo::ObBOSistema());
        QString textoDoDia;
        return percorrerTarefas(2, textoDoDia, Ds_Resultado, [&](int, QString&) {
            textoDoDia = QStringLiteral("Realizado com sucesso!");
            fechamento.reabrirDia(Dt_Dia);
            return true;
        });
    });
}
