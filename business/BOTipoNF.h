#pragma once

#include "BO.h"
#include "DALTipoNF.h"
#include "VOTipoNF.h"

// An invoice type, shared by every user company; the caller gives the code.
class BOTipoNF : public BO<VOTipoNF, DALTipoNF> {
public:
    BOTipoNF();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
