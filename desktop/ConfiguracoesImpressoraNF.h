#pragma once

#include "ConfiguracoesImpressoraDeFormulario.h"

// "Configurações Impressora NF": the invoices' printer, font and margins.
class ConfiguracoesImpressoraNF : public ConfiguracoesImpressoraDeFormulario {
    Q_OBJECT

public:
    ConfiguracoesImpressoraNF(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                              QWidget* pai = nullptr);
};
