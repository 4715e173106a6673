#pragma once

#include "ObjetoValor.h"

// The fields of one transaction of an outside card program as its response
// file reports them; VOTEF and VOTecBan are this same record under the name
// of their exchange. The transaction number is text and resets to "0".
#define TRANSACAOCARTAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Ds_TipoOperacao, vo::zero) \
    P(QDateTime, Dt_PreDatado, vo::zero) \
    P(QDateTime, Dt_Transacao, vo::zero) \
    P(uint8_t, Qt_Parcelas, vo::zero) \
    P(uint8_t, No_TipoParcelamento, vo::zero) \
    P(QDateTime, Hr_TransacaoLocal, vo::zero) \
    P(QDateTime, Hr_TransacaoHost, vo::zero) \
    P(int32_t, No_Lote, vo::zero) \
    P(int32_t, No_Autorizacao, vo::zero) \
    P(QString, No_Transacao, QStringLiteral("0")) \
    P(uint8_t, No_TipoTransacao, vo::zero) \
    P(QString, Nm_Rede, vo::zero) \
    P(QString, Ds_Status, vo::zero) \
    P(int32_t, No_Identificacao, vo::zero)
