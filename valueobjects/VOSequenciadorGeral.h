#pragma once

#include "ObjetoValor.h"

// One counter of the general sequencer: the next number of the key column
// it is named after.
#define VOSEQUENCIADORGERAL_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, No_Sequencial, vo::zero) \
    P(QString, Nm_Atributo, vo::zero)

class VOSequenciadorGeral : public ObjetoValor {
    VO_PROPRIEDADES(VOSEQUENCIADORGERAL_PROPRIEDADES)
public:
    VOSequenciadorGeral() { Default(); }
};
