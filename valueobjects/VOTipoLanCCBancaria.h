#pragma once

#include "ObjetoValor.h"

// One kind of bank entry and the rules its entries follow (table
// TipoLanCCBancaria).
#define VOTIPOLANCCBANCARIA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_ContaDespesa, vo::zero) \
    P(bool, Fl_PermitirNaoDigDt_LanConta, vo::zero) \
    P(bool, Fl_PermitirValorNegativo, vo::zero) \
    P(bool, Fl_PermitirValorPositivo, vo::zero) \
    P(bool, Fl_PermitirDuplicidadeNumero, vo::zero) \
    P(bool, Fl_DigitarNumero, vo::zero) \
    P(QString, Nm_TipoLanCCBancaria, vo::zero) \
    P(uint8_t, Cd_TipoLanCCBancaria, vo::zero) \
    P(bool, Fl_PermitirFavorecido, vo::zero)

class VOTipoLanCCBancaria : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOLANCCBANCARIA_PROPRIEDADES)
public:
    VOTipoLanCCBancaria() { Default(); }
};
