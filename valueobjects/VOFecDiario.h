#pragma once

#include "ObjetoValor.h"

// The closing record of one day of one user company (table FecDiario); the
// day figures only travel between the record and the table.
#define VOFECDIARIO_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Vl_SalAtuProIns, vo::zero) \
    P(Currency, Vl_InsRecDia, vo::zero) \
    P(Currency, Vl_NovInsDia, vo::zero) \
    P(Currency, Vl_ProvInsDia, vo::zero) \
    P(Currency, Vl_SalAntProIns, vo::zero) \
    P(Currency, Vl_JurosRec, vo::zero) \
    P(Currency, Vl_PagCob, vo::zero) \
    P(Currency, Vl_AcrFat, vo::zero) \
    P(Currency, Vl_DesFat, vo::zero) \
    P(Currency, Vl_CobFat, vo::zero) \
    P(Currency, Vl_CobDig, vo::zero) \
    P(Currency, Vl_SalAntCob, vo::zero) \
    P(Currency, Vl_CupomFat, vo::zero) \
    P(Currency, Vl_CupomDig, vo::zero) \
    P(Currency, Vl_SalAntCupom, vo::zero) \
    P(QDateTime, Dt_FecDiario, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Ds_Resultado, vo::zero)

class VOFecDiario : public ObjetoValor {
    VO_PROPRIEDADES(VOFECDIARIO_PROPRIEDADES)
public:
    VOFecDiario() { Default(); }
};
