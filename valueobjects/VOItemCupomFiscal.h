#pragma once

#include "BlocoDocumentoFiscal.h"
#include "Enumeracoes.h"
#include "Evento.h"
#include "ObjetoValor.h"

// One item sold on a fiscal coupon (table ItemCupomFiscal), a shop product
// or a fill of fuel. The pump keyed for the item survives Default(), so the
// cashier keeps it when an item is started over; No_Tipo lives in memory
// only (no column).
#define VOITEMCUPOMFISCAL_PROPRIEDADES(P, A, K, R, C, L) \
    BLOCO_ITEM_VENDIDO(P, A, K, R, C, L) \
    P(float, Tx_Icms, vo::zero) \
    P(QString, Cd_Unidade, vo::zero) \
    P(QString, No_SitTributaria, vo::zero) \
    P(Currency, Vl_AltDig, vo::zero) \
    P(Currency, Vl_AltAut, vo::zero) \
    P(Currency, Vl_UnitVenda, vo::zero) \
    P(Currency, Vl_UnitTabela, vo::zero) \
    P(double, Qt_Unidade, vo::zero) \
    P(uint8_t, No_Item, vo::zero) \
    A(int32_t, Cd_Produto, vo::zero) \
    P(QDateTime, Dt_Emissao, vo::zero) \
    P(int32_t, No_CupomFiscal, vo::zero) \
    P(uint8_t, No_Impressora, vo::zero) \
    P(int32_t, Cd_PonVen, vo::zero) \
    P(QString, Cd_Cfop, vo::zero) \
    P(QString, Cd_CompCFOP, vo::zero) \
    K(uint8_t, Cd_Bomba) \
    P(Currency, Vl_ComissaoVendedor, vo::zero) \
    P(Currency, Qt_KmPorLitro, vo::zero) \
    P(uint8_t, No_Tipo, TipoProdutos)

class VOItemCupomFiscal : public ObjetoValor {
    VO_PROPRIEDADES(VOITEMCUPOMFISCAL_PROPRIEDADES)
public:
    VOItemCupomFiscal() { Default(); }

    // Raised only when the product code really changes.
    Evento<> mudouProduto;
};
