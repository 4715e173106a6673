#pragma once

#include "FabricaDeJanela.h"

#include <memory>

class BONotaSaida;
class BOSistema;

// The printer of an outgoing invoice on its pre-printed form, by the layout
// its type names. The programs install none yet: without one, nothing asks
// to print.
class RLNotaSaida : public FabricaDeJanela<RLNotaSaida> {
public:
    virtual ~RLNotaSaida() = default;

    // One of the installed factory; none while none is installed.
    static std::unique_ptr<RLNotaSaida> criar();

    virtual void setObBOSistema(BOSistema* sistema) = 0;
    // Any question or refusal is the printer's own.
    virtual bool ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida) = 0;
};
