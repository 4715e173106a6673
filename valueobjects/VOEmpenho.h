#pragma once

#include "ObjetoValor.h"

// One commitment: what a customer may buy under its number (table Empenho).
// A reset commitment reads the number "0", not empty text.
#define VOEMPENHO_PROPRIEDADES(P, A, K, R, C, L) \
    P(uint8_t, No_Situacao, vo::zero) \
    P(QString, Ds_Observacao, vo::zero) \
    P(Currency, Vl_Total, vo::zero) \
    P(QDateTime, Dt_Emissao, vo::zero) \
    P(QString, Id_Empenho, QStringLiteral("0")) \
    P(int32_t, Cd_Cliente, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(bool, Ic_Concluido, vo::zero) \
    P(QString, Ds_IdentificadorEmpenhoNaVenda, vo::zero)

class VOEmpenho : public ObjetoValor {
    VO_PROPRIEDADES(VOEMPENHO_PROPRIEDADES)
public:
    VOEmpenho() { Default(); }
};
