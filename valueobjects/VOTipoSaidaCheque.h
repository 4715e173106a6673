#pragma once

#include "ObjetoValor.h"

// One way cheques may leave the station and what a batch of it asks for
// (table TipoSaidaCheque).
#define VOTIPOSAIDACHEQUE_PROPRIEDADES(P, A, K, R, C, L) \
    P(bool, Fl_PedirConfirmacaoChDataFutura, vo::zero) \
    P(bool, Fl_AceitarChDataFutura, vo::zero) \
    P(uint8_t, No_Relatorio, vo::zero) \
    P(uint8_t, No_LayOutExportacao, vo::zero) \
    P(bool, Fl_DigFornecedor, vo::zero) \
    P(bool, Fl_DigConta, vo::zero) \
    P(bool, Fl_DigAgencia, vo::zero) \
    P(bool, Fl_SaidaParaBanco, vo::zero) \
    P(int16_t, Cd_Banco, vo::zero) \
    P(QString, Nm_SaidaCheque, vo::zero) \
    P(int32_t, Cd_SaidaCheque, vo::zero)

class VOTipoSaidaCheque : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOSAIDACHEQUE_PROPRIEDADES)
public:
    VOTipoSaidaCheque() { Default(); }
};
