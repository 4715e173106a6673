#pragma once

#include "BO.h"
#include "DALCartao.h"
#include "VOCartao.h"

#include <memory>

class BOCliente;
class BOTipoCartao;

// An agreement card issued to a holder on behalf of a customer, with its
// card type and its customer.
class BOCartao : public BO<VOCartao, DALCartao> {
public:
    BOCartao();
    ~BOCartao() override;

    // Also hands the system object to the customer and the card type.
    void setObBOSistema(BOSistema* sistema) override;

    // The card type of the card's Cd_TipoCartao, read again only when it
    // holds another code; a type that does not exist leaves it reset.
    BOTipoCartao& ObBOTipoCartao() const;
    // Replaces the held object; no refresh.
    void setObBOTipoCartao(std::shared_ptr<BOTipoCartao> tipo);

    // The customer of the card's Cd_Cliente in the user company, with his
    // credit figures; read again when either changed, and at every access
    // while it names no customer.
    BOCliente& ObBOCliente() const;
    // Replaces the held object; no refresh.
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);

    // The card's sales still waiting for the card system's approval, on
    // coupons not yet invoiced; detached, held until the next call.
    db::Recordset& rsPendencias();
    // How many of them there are.
    int32_t QuantidadeDePendencias();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarTipoCartao() const;
    void AtualizarCliente() const;

    std::shared_ptr<BOTipoCartao> m_tipo;
    std::shared_ptr<BOCliente> m_cliente;
};
