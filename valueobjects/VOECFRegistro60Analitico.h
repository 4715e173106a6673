#pragma once

#include "ObjetoValor.h"

// One tax situation of a fiscal day from the printer's type-60 analytic
// report (table ECFRegistro60Analitico): a four-character rate code, or "FF"
// tax substitution, "II" exemption, "NN" non-incidence.
#define VOECFREGISTRO60ANALITICO_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Ds_Transferiu, vo::zero) \
    P(Currency, Vl_PorAliquota, vo::zero) \
    P(Currency, Vl_Descontos, vo::zero) \
    P(Currency, Vl_Cancelamentos, vo::zero) \
    P(QDateTime, Dt_Movimento, vo::zero) \
    P(QString, Ds_TipoRegistro, vo::zero) \
    P(int16_t, No_Impressora, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOECFRegistro60Analitico : public ObjetoValor {
    VO_PROPRIEDADES(VOECFREGISTRO60ANALITICO_PROPRIEDADES)
public:
    VOECFRegistro60Analitico() { Default(); }
};
