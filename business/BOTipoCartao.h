#pragma once

#include "BO.h"
#include "DALTipoCartao.h"
#include "VOTipoCartao.h"

#include <memory>

class BOTipoCartaoCliente;

// A kind of agreement card and, when one is configured, the customer card
// type that says how its sales are authorised.
class BOTipoCartao : public BO<VOTipoCartao, DALTipoCartao> {
public:
    BOTipoCartao();
    ~BOTipoCartao() override;

    // Also hands the system object to the customer card type.
    void setObBOSistema(BOSistema* sistema) override;

    // The customer card type of this code, read again only when it holds
    // another code; none configured leaves it at zeros and raises nothing.
    BOTipoCartaoCliente& ObBOTipoCartaoCliente() const;
    // Replaces the held object; no refresh.
    void setObBOTipoCartaoCliente(std::shared_ptr<BOTipoCartaoCliente> tipo);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarTipoCartaoCliente() const;
    BOTipoCartaoCliente& tipoCliente() const;

    mutable std::shared_ptr<BOTipoCartaoCliente> m_tipoCliente;
};
