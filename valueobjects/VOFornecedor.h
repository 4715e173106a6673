#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// A supplier of the user company: its person columns live in Pessoa, the
// rest in Fornecedor, joined on the supplier code that is also the person code.
#define VOFORNECEDOR_PROPRIEDADES(P, A, K) \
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
