#pragma once

#include "BlocoPessoa.h"
#include "Evento.h"
#include "ObjetoValor.h"

// A person of the register (table Pessoa), shared by every user company;
// customers, suppliers, employees and user companies are its roles.
#define VOPESSOA_PROPRIEDADES(P, A, K, R, C, L) \
    BLOCO_PESSOA_COBRANCA(P, A, K, R, C, L) \
    BLOCO_PESSOA_ENDERECO(P, A, K, R, C, L) \
    P(QString, Cd_Ep, vo::zero) \
    P(QString, Cd_EpCob, vo::zero) \
    BLOCO_PESSOA_IDENTIFICACAO(P, A, K, R, C, L) \
    P(int32_t, Cd_Pessoa, vo::zero) \
    K(QDateTime, Dt_Inclusao)

class VOPessoa : public ObjetoValor {
    VO_PROPRIEDADES(VOPESSOA_PROPRIEDADES)
public:
    VOPessoa() { Default(); }

    Evento<> mudouBairro;      // the district code changed
    Evento<> mudouLogradouro;  // the street code changed
};
