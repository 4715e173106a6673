#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// One line of an expense: a value posted to one accounting account (table
// ItemDespesa).
#define VOITEMDESPESA_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Vl_Lancamento, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Nm_HistoricoComplementar, vo::zero) \
    A(int32_t, Cd_ContaContabil, vo::zero) \
    P(int32_t, No_ItemDespesa, vo::zero) \
    P(int32_t, Cd_SeqDespesa, vo::zero)

class VOItemDespesa : public ObjetoValor {
    VO_PROPRIEDADES(VOITEMDESPESA_PROPRIEDADES)
public:
    VOItemDespesa() { Default(); }

    Evento<> mudouContaContabil;  // every assignment of Cd_ContaContabil, changed or not
};
