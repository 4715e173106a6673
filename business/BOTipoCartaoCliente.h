#pragma once

#include "BO.h"
#include "DALTipoCartaoCliente.h"
#include "VOTipoCartaoCliente.h"

#include <memory>

class BOCliente;

// A card type as configured for one customer: the station's merchant
// number with that customer's agreement and how a sale is authorised.
class BOTipoCartaoCliente : public BO<VOTipoCartaoCliente, DALTipoCartaoCliente> {
public:
    BOTipoCartaoCliente();
    ~BOTipoCartaoCliente() override;

    // Also hands the system object to the customer.
    void setObBOSistema(BOSistema* sistema) override;

    // The customer of Cd_Cliente under the process's user company (not the
    // record's own), with its accumulated amounts; read again when either
    // differs. A customer that cannot be read leaves it reset.
    BOCliente& ObBOCliente() const;
    // Replaces the held object; no refresh.
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarCliente() const;

    std::shared_ptr<BOCliente> m_cliente;
};
