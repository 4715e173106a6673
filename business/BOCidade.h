#pragma once

#include "BO.h"
#include "DALCidade.h"
#include "VOCidade.h"

// A city; Incluir generates its code.
class BOCidade : public BO<VOCidade, DALCidade> {
public:
    BOCidade();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
