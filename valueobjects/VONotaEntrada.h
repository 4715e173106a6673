#pragma once

#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// The header of a purchase invoice as entered from the supplier's document
// (table NotaEntrada).
#define VONOTAENTRADA_PROPRIEDADES(P, A, K, R, C, L) \
    P(uint8_t, No_TipoFrete, vo::zero) \
    P(OperacaoEntrada, Cd_Operacao, vo::zero) \
    P(int32_t, No_Entrada, vo::zero) \
    P(int32_t, No_ConhFrete, vo::zero) \
    P(Currency, Vl_Frete, vo::zero) \
    P(Currency, Vl_FreteCTRC, vo::zero) \
    A(int32_t, Cd_ForFrete, vo::zero) \
    P(Currency, Vl_Total, vo::zero) \
    P(Currency, Vl_OutrasDespesas, vo::zero) \
    P(Currency, Vl_TotProd, vo::zero) \
    P(Currency, Vl_Icms, vo::zero) \
    P(Currency, Vl_BasCalIcms, vo::zero) \
    P(QString, Cd_Cfop, vo::zero) \
    P(QDateTime, Dt_Entrega, vo::zero) \
    P(QDateTime, Dt_Saida, vo::zero) \
    P(uint8_t, No_TipoEntrada, vo::zero) \
    P(QDateTime, Dt_Emissao, vo::zero) \
    A(int32_t, Cd_Fornecedor, vo::zero) \
    P(int32_t, No_Nota, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Cd_Veiculo2, vo::zero) \
    P(QString, Cd_Veiculo1, vo::zero) \
    P(Currency, Vl_IPI, vo::zero) \
    P(Currency, Vl_Seguro, vo::zero) \
    P(Currency, Vl_IcmsST, vo::zero) \
    P(Currency, Vl_BasCalIcmsST, vo::zero) \
    P(Currency, Vl_AcrescimoGeral, vo::zero) \
    P(Currency, Vl_DescontoGeral, vo::zero) \
    P(int32_t, Cd_TipoNF, vo::zero) \
    P(bool, Ic_Concluido, vo::zero)

class VONotaEntrada : public ObjetoValor {
    VO_PROPRIEDADES(VONOTAENTRADA_PROPRIEDADES)
public:
    VONotaEntrada() { Default(); }

    Evento<> mudouFornecedor;  // every assignment of Cd_Fornecedor, changed or not
    Evento<> mudouFornecedorDoFrete;  // every assignment of Cd_ForFrete, changed or not
};
