#pragma once

#include "ObjetoValor.h"

// Where the parts of a cheque are written on one bank's cheque form:
// distances in millimetres, widths in characters.
#define VOLAYOUTCHEQUE_PROPRIEDADES(P, A, K, R, C, L) \
    P(int16_t, Cd_Banco, vo::zero) \
    P(int32_t, Qt_DistanciaTopoValor, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaValor, vo::zero) \
    P(int32_t, Qt_CaracteresValor, vo::zero) \
    P(int32_t, Qt_DistanciaTopoExtenso1, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaExtenso1, vo::zero) \
    P(int32_t, Qt_CaracteresExtenso1, vo::zero) \
    P(int32_t, Qt_DistanciaTopoExtenso2, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaExtenso2, vo::zero) \
    P(int32_t, Qt_CaracteresExtenso2, vo::zero) \
    P(int32_t, Qt_DistanciaTopoFavorecido, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaFavorecido, vo::zero) \
    P(int32_t, Qt_CaracteresFavorecido, vo::zero) \
    P(int32_t, Qt_DistanciaTopoData, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaLocalidade, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaDiaMes, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaExtensoMes, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaAno, vo::zero)

class VOLayoutCheque : public ObjetoValor {
    VO_PROPRIEDADES(VOLAYOUTCHEQUE_PROPRIEDADES)
public:
    VOLayoutCheque() { Default(); }
};
