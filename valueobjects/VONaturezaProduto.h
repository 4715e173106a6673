#pragma once

#include "ObjetoValor.h"

// A product nature (table NaturezaProduto): the CFOPs and their complements
// a product's operations take, in-state and inter-state. The inter-state
// repair-remittance complement is spelt CFOPComp, as its column is.
#define VONATUREZAPRODUTO_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Cd_CFOPDevolucaoInterestadual, vo::zero) \
    P(QString, Cd_CFOPDevolucaoEstadual, vo::zero) \
    P(QString, Cd_CFOPCompraInterestadual, vo::zero) \
    P(QString, Cd_CFOPCompraEstadual, vo::zero) \
    P(QString, Cd_CFOPsimplesRemessaInterestadual, vo::zero) \
    P(QString, Cd_CFOPsimplesRemessaEstadual, vo::zero) \
    P(QString, Cd_CFOPVendaInterestadual, vo::zero) \
    P(QString, Cd_CFOPVendaEstadual, vo::zero) \
    P(QString, Nm_Natureza, vo::zero) \
    P(int32_t, Cd_Natureza, vo::zero) \
    K(QString, Cd_CFOPNotaCupomInterestadual) \
    K(QString, Cd_CFOPNotaCupomEstadual) \
    P(QString, Cd_CompCFOPNotaCupomInterestadual, vo::zero) \
    P(QString, Cd_CompCFOPNotaCupomEstadual, vo::zero) \
    P(QString, Cd_CompCFOPDevolucaoInterestadual, vo::zero) \
    P(QString, Cd_CompCFOPDevolucaoEstadual, vo::zero) \
    P(QString, Cd_CompCFOPCompraInterestadual, vo::zero) \
    P(QString, Cd_CompCFOPCompraEstadual, vo::zero) \
    P(QString, Cd_CompCFOPsimplesRemessaInterestadual, vo::zero) \
    P(QString, Cd_CompCFOPsimplesRemessaEstadual, vo::zero) \
    P(QString, Cd_CompCFOPVendaInterestadual, vo::zero) \
    P(QString, Cd_CompCFOPVendaEstadual, vo::zero) \
    P(QString, Cd_CFOPCompRemessaConsertoInterestadual, vo::zero) \
    P(QString, Cd_CFOPRemessaConsertoInterestadual, vo::zero) \
    P(QString, Cd_CompCFOPRemessaConsertoEstadual, vo::zero) \
    P(QString, Cd_CFOPRemessaConsertoEstadual, vo::zero) \
    P(bool, Ic_DestacarIcmsST, vo::zero)

class VONaturezaProduto : public ObjetoValor {
    VO_PROPRIEDADES(VONATUREZAPRODUTO_PROPRIEDADES)
public:
    VONaturezaProduto() { Default(); }
};
