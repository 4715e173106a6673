/*
 * Withdraws one day's fuel-book pages as a table of a single task: the connection is opened under
 * a label, the frame's loop hands the task's text to the business object, and the connection is
 * closed under the same label.
 */
#include "ExcluirLmc.h"

#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "ModuleVarnelo.h"
#include "VOEmpresaUsuaria.h"

namespace {

const QString Rotulo = QStringLiteral("ExcluirLmc.Abrir");

}  // namespace

ExcluirLmc::ExcluirLmc(QWidget* pai)
    : DayTaskScreen("ExcluirLmc", QStringLiteral("Exclusão de fechamento diário"),
                    {{1, QStringLiteral("Exclui LMC"), true}}, 2, {600, false}, pai)
{
}

bool ExcluirLmc::excluirLmc(const QDateTime& Dt_Dia, QString& Ds_Resultado)
{
    return rodarDia(QStringLiteral(", vexo.Abrir, "), [&] {
        No_TarefaAtual = 1;
        setCaptionDoDia(QStringLiteral("Excluindo LMC do dia "), Dt_Dia);
        reconstruir();
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        sistema.AbrirConexao(Rotulo);
        BOFecDiario fecDiario;
        fecDiario.setObBOSistema(&sistema);
        fecDiario.ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        fecDiario.ObVO().Dt_FecDiario = Dt_Dia;
        // Two passes cover a table that ends at 2: number 1 does the work, while number 2 has no
        // task, stays not applicable and is passed over.
        const bool resultado = percorrerTarefas(2, fecDiario.ObVO().Ds_Resultado, Ds_Resultado,
                                                [&](int, QString& texto) { return fecDiario.ExcluirLmc(texto); });
        sistema.FecharConexao(Rotulo);
        return resultado;
    });
}
