#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

class BOBomba;

// The fuel movement book of a period, every stored page of every fuel; and
// one pump's fuellings of a period, settled on a coupon or still pending.
class RLLmc : public RelatorioBase {
public:
    RLLmc();

    void ImprimirLmcTodosCombustiveis(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                      bool Ic_ImprimirNumeroDePagina);
    void RelatorioAbastecimentoBaixadosPeriodo(BOBomba& ObBOBomba, const QDateTime& Dt_Inicial,
                                               const QDateTime& Dt_Final);
    void RelatorioAbastecimentoPendentesPeriodo(BOBomba& ObBOBomba, const QDateTime& Dt_Inicial,
                                                const QDateTime& Dt_Final);
};
