#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// One receivable: what a debtor owes the user company, the payments against
// it and its collection state (table ContaAReceber).
#define VOCONTAARECEBER_PROPRIEDADES(P, A, K, R, C, L) \
    A(int32_t, Cd_Pessoa, vo::zero) \
    P(int32_t, Cd_CarCob, vo::zero) \
    P(uint8_t, Cd_RecebimentoOrigem, vo::zero) \
    P(uint8_t, Cd_Origem, vo::zero) \
    P(uint8_t, Fl_LiberarXdiasJuros, vo::zero) \
    P(QDateTime, Dt_BloqueioCredito, vo::zero) \
    P(QDateTime, Dt_IncInsoluvel, vo::zero) \
    P(QDateTime, Dt_ExcNegativo, vo::zero) \
    P(QDateTime, Dt_IncNegativo, vo::zero) \
    P(QString, Tp_ProCarCob, vo::zero) \
    P(QDateTime, Dt_ProCarCob, vo::zero) \
    P(bool, Ic_EFechamento, vo::zero) \
    A(int32_t, Cd_Funcionario, vo::zero) \
    P(QDateTime, Dt_Lanc, vo::zero) \
    C(Currency, Vl_Saldo) \
    P(Currency, Vl_Pagamentos, vo::zero) \
    P(Currency, Vl_AcrPag, vo::zero) \
    P(Currency, Vl_DesPag, vo::zero) \
    P(Currency, Vl_Debito, vo::zero) \
    P(Currency, Tx_Mora, vo::zero) \
    P(QDateTime, Dt_VencPro, vo::zero) \
    P(int16_t, Qt_DiasPro, vo::zero) \
    P(QDateTime, Dt_Vencimento, vo::zero) \
    P(uint8_t, No_SituacaoPagamento, vo::zero) \
    P(QDateTime, Dt_Emissao, vo::zero) \
    P(QString, Nm_IdDocumento, vo::zero) \
    P(QString, Cd_Conta, vo::zero) \
    P(int16_t, Cd_Agencia, vo::zero) \
    P(int16_t, Cd_Banco, vo::zero) \
    P(QString, Cd_Cmc7, vo::zero) \
    A(uint8_t, Cd_TipoContaAReceber, vo::zero) \
    P(int32_t, Cd_ContaAReceber, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Ds_Observacao, vo::zero) \
    A(int32_t, Cd_PessoaAvalista, vo::zero)

class VOContaAReceber : public ObjetoValor {
    VO_PROPRIEDADES(VOCONTAARECEBER_PROPRIEDADES)
public:
    VOContaAReceber() { Default(); }

    Evento<> mudouPessoa;  // every assignment of Cd_Pessoa, changed or not
    Evento<> mudouPessoaAvalista;  // every assignment of Cd_PessoaAvalista, changed or not
    Evento<> mudouTipoContaAReceber;  // every assignment of Cd_TipoContaAReceber, changed or not
    Evento<> mudouFuncionarioQueIncluiu;  // every assignment of Cd_Funcionario, changed or not
};
