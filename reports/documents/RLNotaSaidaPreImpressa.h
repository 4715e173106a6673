#pragma once

#include "RLNotaSaida.h"
#include "RelatorioBase.h"

#include <cstdint>

// The outgoing invoice on its pre-printed form: the company's billing
// invoice type names the layout, whose printer prints it.
class RLNotaSaidaPreImpressa : public RLNotaSaida, public RelatorioBase {
public:
    RLNotaSaidaPreImpressa();

    void setObBOSistema(BOSistema* sistema) override { RelatorioBase::setObBOSistema(*sistema); }
    // The layout's result; false for a layout number without a printer.
    // Refusals and failures are raised.
    bool ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida) override;

private:
    bool imprimirNoLayout(int16_t layout, uint8_t modelo, BONotaSaida& nota);
};
