#pragma once

#include "ObjetoValor.h"

// Every row of a receivable type but its key; VOTipoContasReceber carries
// the same rows under another key.
#define BLOCO_TIPOCONTAARECEBER(P, A, K, R, C, L) \
    P(QString, Nm_Mensagem, vo::zero) \
    P(QString, Nm_MotivoReapresentar, vo::zero) \
    P(bool, Fl_Reapresentar, vo::zero) \
    P(bool, Fl_DigNumero, vo::zero) \
    P(bool, Fl_DigConta, vo::zero) \
    P(bool, Fl_DigAgencia, vo::zero) \
    P(bool, Fl_DigBanco, vo::zero) \
    P(bool, Fl_DigCmc7, vo::zero) \
    P(bool, Fl_Cobrar, vo::zero) \
    P(bool, Fl_Bloquear, vo::zero) \
    P(bool, Fl_Negativar, vo::zero) \
    P(QString, Nm_Descricao, vo::zero) \
    P(QString, Nm_ContaReceber, vo::zero)

// One receivable type: what entering a receivable of it requires and what
// the collection of an unpaid one involves (table TipoContaAReceber).
#define VOTIPOCONTAARECEBER_PROPRIEDADES(P, A, K, R, C, L) \
    BLOCO_TIPOCONTAARECEBER(P, A, K, R, C, L) \
    P(int32_t, Cd_TipoContaAReceber, vo::zero)

class VOTipoContaAReceber : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOCONTAARECEBER_PROPRIEDADES)
public:
    VOTipoContaAReceber() { Default(); }
};
