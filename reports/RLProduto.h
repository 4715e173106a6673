#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

class BOProduto;

// The product's stock card over a period: every movement with its running
// stock and average cost, or the quantities per kind of movement and day.
class RLProduto : public RelatorioBase {
public:
    RLProduto();

    void RelatorioCardex(BOProduto& ObBOProduto, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioCardexSintetico(BOProduto& ObBOProduto, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
};
