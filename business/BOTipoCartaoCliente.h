#pragma once

#include "BO.h"
#include "DALTipoCartaoCliente.h"
#include "VOTipoCartaoCliente.h"

// A card type as configured for one customer: the station's merchant
// number with that customer's agreement and how a sale is authorised.
class BOTipoCartaoCliente : public BO<VOTipoCartaoCliente, DALTipoCartaoCliente> {
public:
    BOTipoCartaoCliente();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
