#pragma once

#include "BO.h"
#include "DALSisTubulacao.h"
#include "VOSisTubulacao.h"

// A pipe system of the user company: the tanks and nozzles of one product,
// with its stock difference from the last reconciliation.
class BOSisTubulacao : public BO<VOSisTubulacao, DALSisTubulacao> {
public:
    BOSisTubulacao() : BO("BOSisTubulacao") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
