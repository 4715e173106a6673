#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// One entry of a person's current account (table LanCcPessoa).
#define VOLANCCPESSOA_PROPRIEDADES(P, A, K, R, C, L) \
    P(bool, Fl_Digitado, vo::zero) \
    P(uint8_t, Tp_Lancamento, vo::zero) \
    P(Currency, Vl_Saldo, vo::zero) \
    P(Currency, Vl_Lancamento, vo::zero) \
    P(QString, Ds_Historico, vo::zero) \
    P(int32_t, No_LancamentoCcPessoa, vo::zero) \
    P(QDateTime, Dt_Lancamento, vo::zero) \
    A(int32_t, Cd_Pessoa, vo::zero)

class VOLanCcPessoa : public ObjetoValor {
    VO_PROPRIEDADES(VOLANCCPESSOA_PROPRIEDADES)
public:
    VOLanCcPessoa() { Default(); }

    Evento<> mudouPessoa;  // Cd_Pessoa took a different value
};
