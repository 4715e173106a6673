#pragma once

#include "ObjetoValor.h"

// One entry of a user company's general cash book (table LanCaixaGeral).
// Fl_Digitado and Ic_LancamentoFeitoPeloSistema are one stored value seen from
// both sides.
#define VOLANCAIXAGERAL_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Vl_Saldo, vo::zero) \
    P(Currency, Vl_Lancamento, vo::zero) \
    P(QString, Ds_Historico, vo::zero) \
    P(int32_t, No_LancamentoCaixaGeral, vo::zero) \
    P(QDateTime, Dt_Lancamento, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    R(bool, Fl_Digitado) \
    P(bool, Ic_LancamentoFeitoPeloSistema, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero)

class VOLanCaixaGeral : public ObjetoValor {
    VO_PROPRIEDADES(VOLANCAIXAGERAL_PROPRIEDADES)
public:
    VOLanCaixaGeral() { Default(); }
};
