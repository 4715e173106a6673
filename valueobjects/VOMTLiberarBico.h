#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// The nozzle-release dialog of one micro-terminal: the two display lines,
// the keys typed in the current step, the step, the action and the input
// format. It starts empty at step 0 of the main action and has no reset: the
// process that owns it clears it when a terminal's dialog starts over.
#define VOMTLIBERARBICO_PROPRIEDADES(P, A, K, R, C, L) \
    K(QString, Tx_Linha2) \
    K(QString, Tx_Linha1) \
    K(QString, Tx_Buffer) \
    K(int16_t, No_Andamento) \
    K(ActionGMT, No_Action) \
    K(QString, Ds_Formato)

class VOMTLiberarBico : public ObjetoValor {
    VO_PROPRIEDADES(VOMTLIBERARBICO_PROPRIEDADES)
private:
    using ObjetoValor::Default;
};
