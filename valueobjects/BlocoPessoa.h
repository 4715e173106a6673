#pragma once

// Runs of person rows that the person records (VOPessoa, VOCliente,
// VOFornecedor, VOFuncionario, VOEmpresaUsuaria) repeat in the same order and
// kinds; each record's list writes the run where it stands in its interface.
// The records that take an A row here define its setter and raise their own
// event from it.

// The ISS withholding flag and the billing address.
#define BLOCO_PESSOA_COBRANCA(P, A, K, R, C, L) \
    P(bool, Fl_IssRetido, vo::zero) \
    P(int32_t, Cd_BairroCob, vo::zero) \
    P(QString, Ds_ComplementoCob, vo::zero) \
    P(int32_t, No_ImovelCob, vo::zero) \
    P(int32_t, Cd_LogradouroCob, vo::zero)

// The address, the birth or foundation date, the phone and the state
// registration or identity number.
#define BLOCO_PESSOA_ENDERECO(P, A, K, R, C, L) \
    A(int32_t, Cd_Bairro, vo::zero) \
    P(QString, Ds_Complemento, vo::zero) \
    P(int32_t, No_Imovel, vo::zero) \
    A(int32_t, Cd_Logradouro, vo::zero) \
    P(QDateTime, Dt_FundNasc, vo::zero) \
    P(QString, Cd_Telefone, vo::zero) \
    P(QString, Cd_IEstRg, vo::zero)

// The parentage, the CNPJ or CPF, the kind of person and the names.
#define BLOCO_PESSOA_IDENTIFICACAO(P, A, K, R, C, L) \
    P(QString, Nm_Filiacao, vo::zero) \
    P(QString, Cd_CgcCpf, vo::zero) \
    P(uint8_t, No_TipoPessoa, vo::zero) \
    P(QString, Nm_Fantasia, vo::zero) \
    P(QString, Nm_Pessoa, vo::zero)
