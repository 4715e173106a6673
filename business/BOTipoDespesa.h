#pragma once

#include "BO.h"
#include "DALTipoDespesa.h"
#include "VOTipoDespesa.h"

// A kind of expense and what its expenses must carry; the caller gives the code.
class BOTipoDespesa : public BO<VOTipoDespesa, DALTipoDespesa> {
public:
    BOTipoDespesa() : BO("BOTipoDespesa") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
