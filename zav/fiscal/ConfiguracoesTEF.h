/*
 * Gives the shared card form a public TEF constructor, since the base class's own constructor is
 * protected.
 */
#pragma once

#include "ConfiguracoesDeCartao.h"

// "Configurações TEF": the TEF client's settings.
class ConfiguracoesTEF : public ConfiguracoesDeCartao {
    Q_OBJECT

public:
    ConfiguracoesTEF(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                     std::function<void()> PersonalizarOpcoes, QWidget* pai = nullptr);
};
