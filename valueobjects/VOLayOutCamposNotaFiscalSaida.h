#pragma once

#include "ObjetoValor.h"

// Where one named field goes on a company's invoice form, in millimetres from
// the top and left edges.
#define VOLAYOUTCAMPOSNOTAFISCALSAIDA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Qt_Caracter, vo::zero) \
    P(int32_t, Qt_DistanciaTopoEmMilimetro, vo::zero) \
    P(int32_t, Qt_DistanciaEsquerdaEmMilimetro, vo::zero) \
    P(QString, Nm_Campo, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOLayOutCamposNotaFiscalSaida : public ObjetoValor {
    VO_PROPRIEDADES(VOLAYOUTCAMPOSNOTAFISCALSAIDA_PROPRIEDADES)
public:
    VOLayOutCamposNotaFiscalSaida() { Default(); }
};
