#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One invoice type, shared by all user companies: model, series, who numbers
// its invoices and how they are printed (table TipoNF).
#define VOTIPONF_PROPRIEDADES(P, A, K, R, C, L) \
    P(uint8_t, Cd_SubSerie, vo::zero) \
    P(QString, Ds_Serie, vo::zero) \
    P(uint8_t, Cd_Modelo, vo::zero) \
    P(QString, Ds_TipoNF, vo::zero) \
    P(int32_t, Cd_TipoNF, vo::zero) \
    P(bool, Ic_Utilizado, vo::zero) \
    P(bool, Ic_ObrigatorioDigPessoa, true) \
    P(bool, Ic_PermitirCompra, vo::zero) \
    P(bool, Ic_PermitirDevolucoes, vo::zero) \
    P(bool, Ic_PermitirOutrasSaidas, vo::zero) \
    P(bool, Ic_PermitirVenda, vo::zero) \
    P(TipoControleNumeracaoNF, Tp_Numeracao, ControladaPeloSistema) \
    P(TipoEmissaoNF, Tp_Emissao, Impressora) \
    P(int16_t, No_LayOutNF, vo::zero)

class VOTipoNF : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPONF_PROPRIEDADES)
public:
    VOTipoNF() { Default(); }
};
