#pragma once

#include "ObjetoValor.h"

// One entry of a bank account, planned or carried out (table LanCcBancaria).
// Amounts keep their sign; the record checks nothing.
#define VOLANCCBANCARIA_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Vl_Saldo, vo::zero) \
    P(Currency, Vl_Lancamento, vo::zero) \
    P(bool, Ic_Conciliado, vo::zero) \
    P(QDateTime, Dt_LanRealizado, vo::zero) \
    P(QDateTime, Dt_LanPrevisto, vo::zero) \
    P(uint8_t, Cd_TipoLanCCBancaria, vo::zero) \
    P(int32_t, Cd_Conta, vo::zero) \
    P(int16_t, Cd_Agencia, vo::zero) \
    P(int16_t, Cd_Banco, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, No_LanCcBancaria, vo::zero) \
    P(QString, Id_Lancamento, vo::zero) \
    P(QString, Ds_Historico, vo::zero) \
    P(QString, Nm_Favorecido, vo::zero)

class VOLanCcBancaria : public ObjetoValor {
    VO_PROPRIEDADES(VOLANCCBANCARIA_PROPRIEDADES)
public:
    VOLanCcBancaria() { Default(); }
};
