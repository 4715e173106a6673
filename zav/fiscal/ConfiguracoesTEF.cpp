/*
 * Supplies the shared card form with the TEF screen's name, title, captions and setting names,
 * leaving layout, copies check and save to the base class.
 */
#include "ConfiguracoesTEF.h"

ConfiguracoesTEF::ConfiguracoesTEF(BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                                   std::function<void()> PersonalizarOpcoes, QWidget* pai)
    : ConfiguracoesDeCartao({"ConfiguracoesTEF", "Configurações TEF", "Ic_TemTEF", "TEF Instalado", "No_ViasTEF",
                             "Ic_GravarLogTEF"},
                            sistema, gravador, corDoFoco, std::move(PersonalizarOpcoes), pai)
{
}
