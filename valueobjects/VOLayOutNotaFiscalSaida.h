#pragma once

#include "ObjetoValor.h"

// Page layout of a company's pre-printed outgoing invoice form: distances in
// millimetres from the top, the usable line width in twips.
#define VOLAYOUTNOTAFISCALSAIDA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Qt_LarguraPapel, vo::zero) \
    P(int32_t, Qt_ComprimentoPapel, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Qt_DistanciaDoTopoPrimeiroItem, vo::zero) \
    P(int32_t, Qt_DistanciaDoTopoUltimoItem, vo::zero) \
    P(int32_t, Qt_DistanciaDoTopoLinhaObservacao, vo::zero) \
    P(int32_t, No_LocalNFCanhoto, vo::zero)

class VOLayOutNotaFiscalSaida : public ObjetoValor {
    VO_PROPRIEDADES(VOLAYOUTNOTAFISCALSAIDA_PROPRIEDADES)
public:
    VOLayOutNotaFiscalSaida() { Default(); }
};
