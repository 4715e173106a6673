#pragma once

#include "ObjetoValor.h"

// One bank account of the user company, known by bank, branch and account
// number (table ConBan).
#define VOCONBAN_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_ClienteBanco, vo::zero) \
    P(Currency, Vl_LimiteChequeEsp, vo::zero) \
    P(QString, Nm_Gerente, vo::zero) \
    P(QString, Cd_Telefone, vo::zero) \
    P(QString, Nm_Correntista, vo::zero) \
    P(QString, Dv_Conta, vo::zero) \
    P(QString, Dv_Agencia, vo::zero) \
    P(int32_t, Cd_Conta, vo::zero) \
    P(int16_t, Cd_Agencia, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int16_t, Cd_Banco, vo::zero)

class VOConBan : public ObjetoValor {
    VO_PROPRIEDADES(VOCONBAN_PROPRIEDADES)
public:
    VOConBan() { Default(); }
};
