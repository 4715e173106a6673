#pragma once

#include "BlocoPessoa.h"
#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// An employee of the user company: its person columns live in Pessoa, the
// rest in Funcionario, joined on the employee code that is also the person
// code. It carries no billing address.
#define VOFUNCIONARIO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int16_t, Qt_HorasBancoHoras, vo::zero) \
    A(Tp_BytesimNao, Fl_PermitirDigNumCracha, vo::zero) \
    P(QString, Cd_Conta, vo::zero) \
    P(QString, Cd_Agencia, vo::zero) \
    P(int16_t, Cd_Banco, vo::zero) \
    P(QDateTime, Dt_Demissao, vo::zero) \
    P(int32_t, Cd_HorarioTrabalho, vo::zero) \
    P(int32_t, Cd_Funcao, vo::zero) \
    P(QDateTime, Dt_Admissao, vo::zero) \
    P(uint8_t, Tp_OptanteValeTransporte, vo::zero) \
    P(uint8_t, Tp_GrauInstrucao, vo::zero) \
    P(QString, No_PisPasep, vo::zero) \
    P(QString, Nm_CategoriaCertAlistamento, vo::zero) \
    P(QString, Nm_SerieCertAlistamento, vo::zero) \
    P(QString, Nm_CertAlistamento, vo::zero) \
    P(QString, Nm_SerieCTPS, vo::zero) \
    P(QString, Nm_CTPS, vo::zero) \
    P(QString, No_SecaoEleitoral, vo::zero) \
    P(QString, No_ZonaEleitoral, vo::zero) \
    P(QString, No_TituloEleitor, vo::zero) \
    P(QString, Nm_CatCNH, vo::zero) \
    P(QString, Nm_CNH, vo::zero) \
    P(uint8_t, Qt_DepMenor14Anos, vo::zero) \
    P(QString, Nm_Conjuge, vo::zero) \
    P(uint8_t, Cd_TipoEstadoCivil, vo::zero) \
    P(QString, Cd_UFNaturalidade, vo::zero) \
    P(uint8_t, Tp_Nacionalidade, vo::zero) \
    P(uint8_t, Tp_Sexo, vo::zero) \
    A(int32_t, Cd_Funcionario, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    BLOCO_PESSOA_ENDERECO(P, A, K, R, C, L) \
    P(QString, Cd_Ep, vo::zero) \
    BLOCO_PESSOA_IDENTIFICACAO(P, A, K, R, C, L) \
    A(int32_t, Cd_Pessoa, vo::zero) \
    P(QString, Ds_Endereco, vo::zero) \
    P(int32_t, Cd_Cidade, vo::zero) \
    P(int32_t, Cd_UF, vo::zero) \
    P(int32_t, Cd_CidadeNaturalidade, vo::zero)

class VOFuncionario : public ObjetoValor {
    VO_PROPRIEDADES(VOFUNCIONARIO_PROPRIEDADES)
public:
    VOFuncionario() { Default(); }

    Evento<> mudouBairro;      // the district code changed
    Evento<> mudouLogradouro;  // the street code changed
};
