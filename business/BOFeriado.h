#pragma once

#include "BO.h"
#include "DALFeriado.h"
#include "VOFeriado.h"

// A holiday under its date.
class BOFeriado : public BO<VOFeriado, DALFeriado> {
public:
    BOFeriado();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
