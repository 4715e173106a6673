#pragma once

#include "BO.h"
#include "DALTipoLogradouro.h"
#include "VOTipoLogradouro.h"

// A street type under the code the caller gives; through this object a type
// is found by its code only.
class BOTipoLogradouro : public BO<VOTipoLogradouro, DALTipoLogradouro> {
public:
    BOTipoLogradouro();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
