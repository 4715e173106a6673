/*
 * Gives the shared card form a public Tecban constructor, since the base class's own constructor
 * is protected.
 */
#pragma once

#include "ConfiguracoesDeCartao.h"

// "Configurações Tecban": the TecBan client's settings.
class ConfiguracoesTecBan : public ConfiguracoesDeCartao {
    Q_OBJECT

public:
    ConfiguracoesTecBan(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                        std::function<void()> PersonalizarOpcoes, QWidget* pai = nullptr);
};
