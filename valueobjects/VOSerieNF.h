#pragma once

#include "ObjetoValor.h"

// One invoice series of a user company (table SerieNF).
#define VOSERIENF_PROPRIEDADES(P, A, K, R, C, L) \
    P(bool, Ic_Utilizado, vo::zero) \
    P(bool, Ic_ObrigatorioDigPessoa, vo::zero) \
    P(bool, Ic_PermitirDevolucoes, vo::zero) \
    P(bool, Ic_PermitirCompra, vo::zero) \
    P(bool, Ic_PermitirOutrasSaidas, vo::zero) \
    P(bool, Ic_PermitirVenda, vo::zero) \
    P(uint8_t, Tp_Numeracao, vo::zero) \
    P(uint8_t, Tp_Emissao, vo::zero) \
    P(uint8_t, Cd_Serie, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOSerieNF : public ObjetoValor {
    VO_PROPRIEDADES(VOSERIENF_PROPRIEDADES)
public:
    VOSerieNF() { Default(); }
};
