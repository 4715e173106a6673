#pragma once

#include "ObjetoValor.h"

// The receivable type under its other key name, Cd_ContaReceber. No table
// stores it; it stays in the library's interface.
#define VOTIPOCONTASRECEBER_PROPRIEDADES(P, A, K) \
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
    P(QString, Nm_ContaReceber, vo::zero) \
    P(int32_t, Cd_ContaReceber, vo::zero)

class VOTipoContasReceber : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOCONTASRECEBER_PROPRIEDADES)
public:
    // No reset on creation: the fields start at their zero values all the same.
    VOTipoContasReceber() = default;
};
