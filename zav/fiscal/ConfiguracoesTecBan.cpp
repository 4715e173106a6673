/*
 * Supplies the shared card form with the Tecban screen's name, title, captions and setting names,
 * leaving layout, copies check and save to the base class.
 */
#include "ConfiguracoesTecBan.h"

ConfiguracoesTecBan::ConfiguracoesTecBan(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                                         std::function<void()> PersonalizarOpcoes, QWidget* pai)
    : ConfiguracoesDeCartao({"ConfiguracoesTecBan", "Configurações Tecban", "Ic_TemTecBan", "Tecban Instalado",
                             "No_ViasTecBan", "Ic_GravarLogTecBan"},
                            sistema, gravador, corDoFoco, std::move(PersonalizarOpcoes), pai)
{
}
