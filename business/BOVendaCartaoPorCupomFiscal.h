#pragma once

#include "BO.h"
#include "DALVendaCartaoPorCupomFiscal.h"
#include "VOVendaCartaoPorCupomFiscal.h"

#include <memory>

class BOCartao;
class BOCupomFiscal;

// A coupon sold on an agreement card: the card, its type and the approval.
// A query or a delete may name the row by the coupon or by the card; the
// other edits need both.
class BOVendaCartaoPorCupomFiscal : public BO<VOVendaCartaoPorCupomFiscal, DALVendaCartaoPorCupomFiscal> {
public:
    BOVendaCartaoPorCupomFiscal();
    ~BOVendaCartaoPorCupomFiscal() override;

    // Also hands the system object to the card.
    void setObBOSistema(BOSistema* sistema) override;

    // The card of the sale's type and code under the user company, read
    // again only when it holds another; a card that does not exist leaves
    // it reset and raises nothing.
    BOCartao& ObBOCartao() const;
    // Replaces the held card; no refresh.
    void setObBOCartao(std::shared_ptr<BOCartao> cartao);

    // Whether the record passes its validation for the edit type; the
    // refusal is not raised.
    bool eValido(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido);

    // Whether the authorisation procedure of the card's customer card type
    // authorised the sale of the coupon that owns this card sale; a card type
    // without the file-exchange procedure gives False with no exchange.
    bool VendaCartaoConvenioAutorizada(BOCupomFiscal& ObBOCupomFiscal);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarCartao() const;

    std::shared_ptr<BOCartao> m_cartao;
};
