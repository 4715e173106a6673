#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One movement of a product's stock, with the stock and average costs as
// they stand after it (table Cardex). No_Tipo takes any value: the day closing
// writes kinds no member names.
#define VOCARDEX_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(uint8_t, Cd_SisTubulacao, vo::zero) \
    P(double, Vl_CredIcmsMedio, vo::zero) \
    P(double, Vl_CustoMedio, vo::zero) \
    P(double, Qt_Estoque, vo::zero) \
    P(Currency, Tx_Icms, vo::zero) \
    P(double, Vl_Unitario, vo::zero) \
    P(double, Qt_Unidade, vo::zero) \
    P(No_TipoEstoqueEnum, No_Tipo, vo::zero) \
    A(QString, Nm_Doc, vo::zero) \
    P(QDateTime, Dt_Emissao, vo::zero) \
    P(int32_t, Cd_Produto, vo::zero) \
    P(int32_t, Cd_LancamentoCardex, vo::zero)

class VOCardex : public ObjetoValor {
    VO_PROPRIEDADES(VOCARDEX_PROPRIEDADES)
public:
    VOCardex() { Default(); }
};
