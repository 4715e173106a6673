/*
 * Defines three pump listings that differ in layout, command and title prefix. Each runs inside
 * `membro` under its own name and leaves the work to `QuadroDoRelatorio::daBomba`.
 */
#include "RLBomba.h"

#include "Layouts.h"
#include "QuadroDoRelatorio.h"

RLBomba::RLBomba() : RelatorioBase(QStringLiteral("RLBomba")) {}

// The command must be a string literal, as `QStringLiteral` takes nothing else; the prefix stays a
// narrow string that `daBomba` reads as UTF-8.
#define VEXO_DA_BOMBA(nome, fabrica, comando, prefixo)                                                         \
    void RLBomba::nome(BOBomba& ObBOBomba, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)           \
    {                                                                                                         \
        membro(#nome, [&] {                                                                                   \
            QuadroDoRelatorio::daBomba(ObBOSistema(), fabrica, QStringLiteral(comando), prefixo, ObBOBomba,  \
                                       Dt_Inicial, Dt_Final);                                                 \
        });                                                                                                   \
    }

// The prefix ends in its colon because the pump number follows directly: "ABASTECIMENTOS BOMBA:7 -
// ENTRE:".
VEXO_DA_BOMBA(RelatorioAbastecimentoTodosPeriodo, RelAbastecimento1, "Abastecimento1", "ABASTECIMENTOS BOMBA:")
VEXO_DA_BOMBA(RelatorioAbastecimentoBaixadosPeriodo, RelAbastecimento2, "Abastecimento2",
              "ABASTECIMENTOS BAIXADOS BOMBA:")
VEXO_DA_BOMBA(RelatorioAbastecimentoPendentesPeriodo, RelAbastecimento3, "Abastecimento3",
              "ABASTECIMENTOS PENDENTES BOMBA:")

#undef VEXO_DA_BOMBA
