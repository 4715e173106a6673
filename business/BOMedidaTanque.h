#pragma once

#include "BO.h"
#include "DALMedidaTanque.h"
#include "VOMedidaTanque.h"

// One step of a strapping table, shared by every company. Consultar answers
// the step at or below the record's height (see DALMedidaTanque).
class BOMedidaTanque : public BO<VOMedidaTanque, DALMedidaTanque> {
public:
    BOMedidaTanque() : BO("BOMedidaTanque") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
