#pragma once

#include "ObjetoValor.h"

// One posting of an amount to an account on a date (table
// LanContaContabil).
#define VOLANCONTACONTABIL_PROPRIEDADES(P, A, K, R, C, L) \
    P(uint8_t, No_OrdemLancFecDiario, vo::zero) \
    P(bool, Fl_IncluidoPorFecDiario, vo::zero) \
    P(Currency, Vl_Lancamento, vo::zero) \
    P(QString, Nm_Historico, vo::zero) \
    P(QDateTime, Dt_Lancamento, vo::zero) \
    P(int32_t, No_Lancamento, vo::zero) \
    P(int32_t, Cd_ContaContabil, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOLanContaContabil : public ObjetoValor {
    VO_PROPRIEDADES(VOLANCONTACONTABIL_PROPRIEDADES)
public:
    VOLanContaContabil() { Default(); }
};
