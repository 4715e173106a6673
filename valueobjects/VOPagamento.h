#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One payment made by a user company (table Pagamento). No_PagamentoDe and
// No_PagamentoPor say which link records apply; they take any value.
#define VOPAGAMENTO_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Vl_Principal, vo::zero) \
    P(Currency, Vl_MoraOuMulta, vo::zero) \
    P(Currency, Vl_Pagamento, vo::zero) \
    P(QDateTime, Dt_Pagamento, vo::zero) \
    P(NoPagamentoPorEnum, No_PagamentoPor, vo::zero) \
    P(NoPagamentoDeEnum, No_PagamentoDe, vo::zero) \
    P(int32_t, Cd_Pagamento, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOPagamento : public ObjetoValor {
    VO_PROPRIEDADES(VOPAGAMENTO_PROPRIEDADES)
public:
    VOPagamento() { Default(); }
};
