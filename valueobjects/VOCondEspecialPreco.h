#pragma once

#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// The special price of one product for one customer (table
// CondEspecialPreco): a discount or increase, in percent or value, or a fixed price.
#define VOCONDESPECIALPRECO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(Currency, Vl_Alteracao, vo::zero) \
    P(Tp_CondicaoEnum, Tp_Condicao, vo::zero) \
    A(int32_t, Cd_Produto, vo::zero) \
    A(int32_t, Cd_Cliente, vo::zero)

class VOCondEspecialPreco : public ObjetoValor {
    VO_PROPRIEDADES(VOCONDESPECIALPRECO_PROPRIEDADES)
public:
    VOCondEspecialPreco() { Default(); }

    Evento<> mudouCliente;  // the customer code changed
    Evento<> mudouProduto;  // the product code changed
};
