#pragma once

#include "FabricaDeJanela.h"

#include <memory>

class BOContaAReceber;
class BOSistema;

// The printer of a receivable's bank slip. The programs install none yet:
// without one, the slip cannot be issued.
class RLBoleta : public FabricaDeJanela<RLBoleta> {
public:
    virtual ~RLBoleta() = default;

    // One of the installed factory; none while none is installed.
    static std::unique_ptr<RLBoleta> criar();

    virtual void setObBOSistema(BOSistema* sistema) = 0;
    virtual bool Imprimir(BOContaAReceber& ObBOContaAReceber) = 0;
};
