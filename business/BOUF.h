#pragma once

#include "BO.h"
#include "DALUF.h"
#include "VOUF.h"

// A federal state under the code the caller gives; through this object a
// state is found by its code only.
class BOUF : public BO<VOUF, DALUF> {
public:
    BOUF();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
