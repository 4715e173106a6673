#pragma once

#include "RelatorioBase.h"

class BOCliente;

// The customer's reports; the two whose layout is not settled answer that
// they are being developed.
class RLCliente : public RelatorioBase {
public:
    RLCliente();

    void RelatorioNotasFiscaisFaturamento(BOCliente& ObBOCliente);
    void RelatorioRecebimentoDeVenda(BOCliente& ObBOCliente);
};
