#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One release of a nozzle: who, when, for which shift, vehicle and payment,
// and on which hardware. The payment and due types are kept in one byte each
// (TipoPagamentoEnum and TipoVencimentoEnum values); Default() leaves the
// hardware alone.
#define VOLOGLIBERACAOBICO_PROPRIEDADES(P, A, K, R, C, L) \
    P(QDateTime, Dt_Liberacao, vo::zero) \
    P(int32_t, Cd_Funcionario, vo::zero) \
    P(QString, Cd_Veiculo, vo::zero) \
    P(uint8_t, No_TipoPagamento, vo::zero) \
    P(bool, Ic_BaixaAutomatica, vo::zero) \
    P(uint8_t, No_TipoVencimento, vo::zero) \
    P(int32_t, Cd_Bomba, vo::zero) \
    P(int32_t, No_Liberacao, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero) \
    K(TipoHardwareEnum, No_TipoHardware)

class VOLogLiberacaoBico : public ObjetoValor {
    VO_PROPRIEDADES(VOLOGLIBERACAOBICO_PROPRIEDADES)
public:
    VOLogLiberacaoBico() { Default(); }
};
