#pragma once

#include "ConfiguracoesImpressoraDeFormulario.h"

// "Configurações Impressora Boleta": the bank slips' printer, font and margins.
class ConfiguracoesImpressoraBoleta : public ConfiguracoesImpressoraDeFormulario {
    Q_OBJECT

public:
    ConfiguracoesImpressoraBoleta(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                              QWidget* pai = nullptr);
};
