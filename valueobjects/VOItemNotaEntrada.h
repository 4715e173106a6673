#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// One item of a purchase invoice, with the shares of the invoice's freight,
// expenses, discount and addition that fall on one unit of it (table
// ItemNotaEntrada). Default() leaves No_Nota alone.
#define VOITEMNOTAENTRADA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_LancamentoCardex, vo::zero) \
    P(QString, Cd_CfopItem, vo::zero) \
    C(float, Vl_UnitFinal) \
    P(float, Vl_CredIcms, vo::zero) \
    P(float, Vl_Frete, vo::zero) \
    P(float, Vl_Despesas, vo::zero) \
    P(float, Vl_UnitNota, vo::zero) \
    P(float, Tx_Icms, vo::zero) \
    P(float, Qt_UnidadeItem, vo::zero) \
    P(QString, No_SitTributaria, vo::zero) \
    P(int32_t, No_Entrada, vo::zero) \
    A(int32_t, Cd_ProdutoItem, vo::zero) \
    P(float, Vl_TotalItem, vo::zero) \
    P(float, Vl_IcmsStItem, vo::zero) \
    P(float, Vl_IpiItem, vo::zero) \
    P(float, Tx_IPI, vo::zero) \
    P(float, Tx_DescontoItem, vo::zero) \
    P(float, Vl_DescontoItem, vo::zero) \
    P(int32_t, No_Item, vo::zero) \
    K(int32_t, No_Nota) \
    P(QDateTime, Dt_Entrega, vo::zero) \
    P(float, Vl_RateioAcrescimoGeral, vo::zero) \
    P(float, Vl_RateioDescontoGeral, vo::zero) \
    P(Currency, Vl_IcmsStAnterior, vo::zero) \
    P(Currency, Vl_BaseCalculoIcmsStAnterior, vo::zero)

class VOItemNotaEntrada : public ObjetoValor {
    VO_PROPRIEDADES(VOITEMNOTAENTRADA_PROPRIEDADES)
public:
    VOItemNotaEntrada() { Default(); }

    Evento<> mudouProduto;  // every assignment of Cd_ProdutoItem, changed or not

private:
    double porUnidade(float valor) const;
};
