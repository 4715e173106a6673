#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

class BOBomba;

// One pump's fuellings of a period to the second: all of them, those
// settled on a coupon, or those still pending.
class RLBomba : public RelatorioBase {
public:
    RLBomba();

    void RelatorioAbastecimentoTodosPeriodo(BOBomba& ObBOBomba, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoBaixadosPeriodo(BOBomba& ObBOBomba, const QDateTime& Dt_Inicial,
                                               const QDateTime& Dt_Final);
    void RelatorioAbastecimentoPendentesPeriodo(BOBomba& ObBOBomba, const QDateTime& Dt_Inicial,
                                                const QDateTime& Dt_Final);
};
