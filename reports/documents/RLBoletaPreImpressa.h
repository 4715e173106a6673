#pragma once

#include "RLBoleta.h"
#include "RelatorioBase.h"

class FormularioPreImpresso;

// A receivable's slip on the form pre-printed for the issuing bank, 237's or
// 389's, on the slip printer: one job of one page per slip.
class RLBoletaPreImpressa : public RLBoleta, public RelatorioBase {
public:
    RLBoletaPreImpressa();

    void setObBOSistema(BOSistema* sistema) override { RelatorioBase::setObBOSistema(*sistema); }
    // False when the print type has no layout; failures are raised.
    bool Imprimir(BOContaAReceber& ObBOContaAReceber) override;

private:
    bool Imprimir237PreImpressa(BOContaAReceber& conta) const;
    bool Imprimir389PreImpressa(BOContaAReceber& conta) const;

    // The fields of one layout, in its order, then the page and job ended.
    struct Campos;
    bool imprimirLayout(const char* membro, const Campos& campos, BOContaAReceber& conta) const;
};
