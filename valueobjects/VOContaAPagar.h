#pragma once

#include "ObjetoValor.h"

// One bill a user company owes a supplier (table ContaAPagar).
// Ds_Documento, Cd_SeqDespesa, Nm_FormularioEdicao and Ic_BaixandoConta have no
// column and live in the record only; Default() leaves Ic_BaixandoConta alone.
#define VOCONTAAPAGAR_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_SeqDespesa, vo::zero) \
    P(Currency, Vl_SaldoDebito, vo::zero) \
    P(Currency, Vl_Pagamentos, vo::zero) \
    P(Currency, Vl_Descontos, vo::zero) \
    P(Currency, Vl_MoraMulta, vo::zero) \
    P(Currency, Vl_Acrescimo, vo::zero) \
    P(Currency, Vl_Debito, vo::zero) \
    P(Currency, Vl_MoraDiaria, vo::zero) \
    P(QDateTime, Dt_Vencimento, vo::zero) \
    P(int16_t, Cd_BancoContaAPagar, vo::zero) \
    P(uint8_t, Qt_DiasProtesto, vo::zero) \
    P(QString, No_CodigoBarras, vo::zero) \
    P(uint8_t, Cd_FPag, vo::zero) \
    P(QString, Ds_Documento, vo::zero) \
    P(uint8_t, Cd_TipoContaAPagar, vo::zero) \
    P(uint8_t, No_Situacao, vo::zero) \
    P(int32_t, No_ContasAPagar, vo::zero) \
    P(int32_t, Cd_Fornecedor, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Id_DocumentoFornecedor, vo::zero) \
    P(QString, Nm_FormularioEdicao, vo::zero) \
    K(bool, Ic_BaixandoConta)

class VOContaAPagar : public ObjetoValor {
    VO_PROPRIEDADES(VOCONTAAPAGAR_PROPRIEDADES)
public:
    VOContaAPagar() { Default(); }
};
