#pragma once

#include "BlocoDocumentoFiscal.h"
#include "Evento.h"
#include "ObjetoValor.h"

// One item, goods or a service, of an invoice the station issues (table
// ItemNotaSaida).
#define VOITEMNOTASAIDA_PROPRIEDADES(P, A, K, R, C, L) \
    BLOCO_ITEM_VENDIDO(P, A, K, R, C, L) \
    P(QString, Cd_CfopItem, vo::zero) \
    P(bool, Fl_IssRetido, vo::zero) \
    P(float, Tx_Icms, vo::zero) \
    P(QString, No_SitTributaria, vo::zero) \
    P(Currency, Vl_UnitVenda, vo::zero) \
    P(double, Qt_Unidade, vo::zero) \
    A(int32_t, Cd_Produto, vo::zero) \
    P(int32_t, No_Nota, vo::zero) \
    P(uint8_t, No_Item, vo::zero) \
    A(uint8_t, Cd_TipoNF, vo::zero) \
    P(QString, Cd_CompCFOP, vo::zero) \
    P(QDateTime, Dt_Emissao, vo::zero) \
    P(bool, Ic_BaixarEstoque, vo::zero) \
    P(Currency, Vl_BaseCalculoIcmsStAnterior, vo::zero) \
    P(Currency, Vl_IcmsStAnterior, vo::zero) \
    P(uint8_t, No_Tipo, 1)

class VOItemNotaSaida : public ObjetoValor {
    VO_PROPRIEDADES(VOITEMNOTASAIDA_PROPRIEDADES)
public:
    VOItemNotaSaida() { Default(); }

    Evento<> mudouProduto;  // Cd_Produto took a different value
    Evento<> mudouTipoNF;  // every assignment of Cd_TipoNF, changed or not
};
