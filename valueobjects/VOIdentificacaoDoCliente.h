#pragma once

#include "ObjetoValor.h"

// What a value of the coupon's extra field means for one customer: the
// identification text registered for it.
#define VOIDENTIFICACAODOCLIENTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_IdentificacaoDoCliente, vo::zero) \
    P(QString, Id_CampoExtraCF, vo::zero) \
    P(int32_t, Cd_Cliente, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOIdentificacaoDoCliente : public ObjetoValor {
    VO_PROPRIEDADES(VOIDENTIFICACAODOCLIENTE_PROPRIEDADES)
public:
    VOIdentificacaoDoCliente() { Default(); }
};
