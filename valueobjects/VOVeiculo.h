#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// A customer's vehicle, known by its plate within the user company, with its
// own credit limit and sale rules (table Veiculo). The data access fills the
// accumulation of the current billing period and the average consumption.
#define VOVEICULO_PROPRIEDADES(P, A, K, R, C, L) \
    A(int32_t, Cd_Cliente, vo::zero) \
    P(uint8_t, Fl_AbastecerSomento1VezDia, vo::zero) \
    P(Currency, Vl_Limite, vo::zero) \
    P(Currency, Tx_DesPag, vo::zero) \
    P(QString, Ds_SituacaoCredito, vo::zero) \
    P(uint8_t, No_SituacaoCredito, 1) \
    P(QString, Nm_InfFreAba, vo::zero) \
    P(QString, Nm_Cor, vo::zero) \
    P(QString, Nm_IdCliente, vo::zero) \
    P(QString, Nm_Marca, vo::zero) \
    P(QString, Cd_Veiculo, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    R(Currency, Vl_AcumuloTotal) \
    P(Currency, Vl_AcumuloPeriodoAtual, vo::zero) \
    R(Currency, Vl_LimiteDisponivel) \
    R(bool, Ic_VeiculoTemLimite) \
    P(QDateTime, Dt_Faturamento, vo::zero) \
    P(int32_t, Qt_ConsumoMedio, vo::zero)

class VOVeiculo : public ObjetoValor {
    VO_PROPRIEDADES(VOVEICULO_PROPRIEDADES)
public:
    VOVeiculo() { Default(); }

    Evento<> mudouCliente;  // the customer code was assigned, changed or not
};
