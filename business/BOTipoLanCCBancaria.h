#pragma once

#include "BO.h"
#include "DALTipoLanCCBancaria.h"
#include "VOTipoLanCCBancaria.h"

// A kind of bank-account entry and the sign, number and duplicate rules its
// entries follow; the caller gives the code.
class BOTipoLanCCBancaria : public BO<VOTipoLanCCBancaria, DALTipoLanCCBancaria> {
public:
    BOTipoLanCCBancaria() : BO("BOTipoLanCCBancaria") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
