#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// An agreement card issued to a holder on behalf of a customer (table Cartao).
#define VOCARTAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_TipoCartao, vo::zero) \
    P(int32_t, Cd_Cartao, vo::zero) \
    P(QString, Nm_Pessoa, vo::zero) \
    P(Tp_PessoaEnum, No_TipoPessoa, vo::zero) \
    P(QString, Cd_CnpjCpf, vo::zero) \
    P(QString, Cd_IEstRg, vo::zero) \
    P(int32_t, Cd_Cliente, vo::zero)

class VOCartao : public ObjetoValor {
    VO_PROPRIEDADES(VOCARTAO_PROPRIEDADES)
public:
    VOCartao() { Default(); }
};
