#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// One expense of a user company: a cost from a supplier posted on a date
// (table Despesa); its items carry the accounts and values.
#define VODESPESA_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Vl_Total, vo::zero) \
    P(int32_t, No_Nota, vo::zero) \
    A(int32_t, Cd_Fornecedor, vo::zero) \
    P(QDateTime, Dt_Lancamento, vo::zero) \
    P(int32_t, Cd_Despesa, vo::zero) \
    P(int32_t, Cd_SeqDespesa, vo::zero) \
    P(int32_t, No_Despesa, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(bool, Ic_Concluido, vo::zero) \
    P(int32_t, No_TipoLiquidacao, vo::zero) \
    P(Currency, Vl_IPI, vo::zero) \
    P(Currency, Vl_Seguro, vo::zero) \
    P(Currency, Vl_IcmsST, vo::zero) \
    P(Currency, Vl_BasCalIcmsST, vo::zero) \
    P(Currency, Vl_Frete, vo::zero) \
    P(Currency, Vl_OutrasDespesas, vo::zero) \
    P(Currency, Vl_TotProd, vo::zero) \
    P(Currency, Vl_Icms, vo::zero) \
    P(Currency, Vl_BasCalIcms, vo::zero) \
    P(QDateTime, Dt_Inclusao, vo::zero)

class VODespesa : public ObjetoValor {
    VO_PROPRIEDADES(VODESPESA_PROPRIEDADES)
public:
    VODespesa() { Default(); }

    Evento<> mudouFornecedor;  // every assignment of Cd_Fornecedor, changed or not
};
