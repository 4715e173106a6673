#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// A person of the register (table Pessoa), shared by every user company;
// customers, suppliers, employees and user companies are its roles.
#define VOPESSOA_PROPRIEDADES(P, A, K) \
    P(bool, Fl_IssRetido, vo::zero) \
    P(int32_t, Cd_BairroCob, vo::zero) \
    P(QString, Ds_ComplementoCob, vo::zero) \
    P(int32_t, No_ImovelCob, vo::zero) \
    P(int32_t, Cd_LogradouroCob, vo::zero) \
    A(int32_t, Cd_Bairro, vo::zero) \
    P(QString, Ds_Complemento, vo::zero) \
    P(int32_t, No_Imovel, vo::zero) \
    A(int32_t, Cd_Logradouro, vo::zero) \
    P(QDateTime, Dt_FundNasc, vo::zero) \
    P(QString, Cd_Telefone, vo::zero) \
    P(QString, Cd_IEstRg, vo::zero) \
    P(QString, Cd_Ep, vo::zero) \
    P(QString, Cd_EpCob, vo::zero) \
    P(QString, Nm_Filiacao, vo::zero) \
    P(QString, Cd_CgcCpf, vo::zero) \
    P(uint8_t, No_TipoPessoa, vo::zero) \
    P(QString, Nm_Fantasia, vo::zero) \
    P(QString, Nm_Pessoa, vo::zero) \
    P(int32_t, Cd_Pessoa, vo::zero) \
    K(QDateTime, Dt_Inclusao)

class VOPessoa : public ObjetoValor {
    VO_PROPRIEDADES(VOPESSOA_PROPRIEDADES)
public:
    VOPessoa() { Default(); }

    Evento<> mudouBairro;      // the district code changed
    Evento<> mudouLogradouro;  // the street code changed
};
