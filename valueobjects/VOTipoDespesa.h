#pragma once

#include "ObjetoValor.h"

// One expense type (table TipoDespesa). Apart from Cd_Despesa its settings
// only travel between the record and the table.
#define VOTIPODESPESA_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Tx_Provisao13, vo::zero) \
    P(Currency, Tx_ProvisaoFerias, vo::zero) \
    P(bool, Fl_HabLanBan, vo::zero) \
    P(bool, Fl_HabContaPagar, vo::zero) \
    P(bool, Fl_HabLanCCFuncionario, vo::zero) \
    P(QString, Te_HistoricoComplementar, vo::zero) \
    P(bool, Fl_DigNotaFiscal, vo::zero) \
    P(bool, Fl_DigFornecedor, vo::zero) \
    P(QString, Nm_Despesa, vo::zero) \
    P(int32_t, Cd_Despesa, vo::zero)

class VOTipoDespesa : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPODESPESA_PROPRIEDADES)
public:
    VOTipoDespesa() { Default(); }
};
