#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// Whether one product may be sold to one customer of the user company
// (table RestricaoDeVenda); any non-zero No_PermitirVenda releases it.
#define VORESTRICAODEVENDA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int16_t, No_PermitirVenda, vo::zero) \
    A(int32_t, Cd_Produto, vo::zero) \
    A(int32_t, Cd_Cliente, vo::zero)

class VORestricaoDeVenda : public ObjetoValor {
    VO_PROPRIEDADES(VORESTRICAODEVENDA_PROPRIEDADES)
public:
    VORestricaoDeVenda() { Default(); }

    Evento<> mudouCliente;  // the customer code changed
    Evento<> mudouProduto;  // the product code changed
};
