#pragma once

#include "BO.h"
#include "DALTipoCaixa.h"
#include "VOTipoCaixa.h"

// A kind of cash box; the caller gives the code.
class BOTipoCaixa : public BO<VOTipoCaixa, DALTipoCaixa> {
public:
    BOTipoCaixa() : BO("BOTipoCaixa") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
