#pragma once

#include "BO.h"
#include "DALVendaCartaoPorCupomFiscal.h"
#include "VOVendaCartaoPorCupomFiscal.h"

// A coupon sold on an agreement card: the card, its type and the approval.
// A query or a delete may name the row by the coupon or by the card; the
// other edits need both.
class BOVendaCartaoPorCupomFiscal : public BO<VOVendaCartaoPorCupomFiscal, DALVendaCartaoPorCupomFiscal> {
public:
    BOVendaCartaoPorCupomFiscal();

    // Whether the record passes its validation for the edit type; the
    // refusal is not raised.
    bool eValido(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
