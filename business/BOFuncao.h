#pragma once

#include "BO.h"
#include "DALFuncao.h"
#include "VOFuncao.h"

// A job function under the code the caller gives, with its salary and its
// hazard-pay rate.
class BOFuncao : public BO<VOFuncao, DALFuncao> {
public:
    BOFuncao();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
