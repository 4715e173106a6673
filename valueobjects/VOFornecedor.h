#pragma once

#include "BlocoPessoa.h"
#include "Evento.h"
#include "ObjetoValor.h"

// A supplier of the user company: its person columns live in Pessoa, the
// rest in Fornecedor, joined on the supplier code that is also the person code.
#define VOFORNECEDOR_PROPRIEDADES(P, A, K, R, C, L) \
    BLOCO_PESSOA_COBRANCA(P, A, K, R, C, L) \
    BLOCO_PESSOA_ENDERECO(P, A, K, R, C, L) \
    P(QString, Cd_Ep, vo::zero) \
    P(QString, Cd_EpCob, vo::zero) \
    BLOCO_PESSOA_IDENTIFICACAO(P, A, K, R, C, L) \
    P(int32_t, Cd_Conta, vo::zero) \
    P(int16_t, Cd_Agencia, vo::zero) \
    P(int16_t, Cd_Banco, vo::zero) \
    P(QString, Nm_Observacao, vo::zero) \
    A(int32_t, Cd_Fornecedor, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    A(int32_t, Cd_Pessoa, vo::zero) \
    P(int32_t, Cd_UF, vo::zero) \
    P(int32_t, Cd_Cidade, vo::zero) \
    P(QString, Ds_SiglaUF, vo::zero) \
    P(QString, Nm_Cidade, vo::zero) \
    P(QString, Nm_Bairro, vo::zero) \
    P(QString, Ds_Endereco, vo::zero)

class VOFornecedor : public ObjetoValor {
    VO_PROPRIEDADES(VOFORNECEDOR_PROPRIEDADES)
public:
    VOFornecedor() { Default(); }

    Evento<> mudouBairro;      // the district code changed
    Evento<> mudouLogradouro;  // the street code changed
};
