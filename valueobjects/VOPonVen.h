#pragma once

#include "ObjetoValor.h"

// A sale point of the station and the cash shift now responsible for it.
#define VOPONVEN_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero) \
    P(QString, Nm_PonVen, vo::zero) \
    P(int32_t, Cd_PonVen, vo::zero)

class VOPonVen : public ObjetoValor {
    VO_PROPRIEDADES(VOPONVEN_PROPRIEDADES)
public:
    VOPonVen() { Default(); }
};
