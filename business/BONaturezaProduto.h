#pragma once

#include "BO.h"
#include "DALNaturezaProduto.h"
#include "VONaturezaProduto.h"

// A product nature; Incluir generates its code.
class BONaturezaProduto : public BO<VONaturezaProduto, DALNaturezaProduto> {
public:
    BONaturezaProduto();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
