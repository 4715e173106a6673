#pragma once

#include "ObjetoValor.h"

// One line of a commitment (table ItemEmpenho). Default() leaves the
// quantity and unit value alone.
#define VOITEMEMPENHO_PROPRIEDADES(P, A, K, R, C, L) \
    K(Currency, Vl_Unitario) \
    K(Currency, Qt_Unidade) \
    P(int32_t, Cd_Cliente, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Id_Empenho, vo::zero) \
    P(uint8_t, No_Item, vo::zero) \
    P(int32_t, Cd_Produto, vo::zero)

class VOItemEmpenho : public ObjetoValor {
    VO_PROPRIEDADES(VOITEMEMPENHO_PROPRIEDADES)
public:
    VOItemEmpenho() { Default(); }
};
