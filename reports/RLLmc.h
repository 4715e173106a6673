#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

// The fuel movement book of a period: every stored page of every fuel.
class RLLmc : public RelatorioBase {
public:
    RLLmc();

    void ImprimirLmcTodosCombustiveis(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                      bool Ic_ImprimirNumeroDePagina);
};
