#pragma once

#include "BO.h"
#include "DALTipoContaAReceber.h"
#include "VOTipoContaAReceber.h"

// A kind of receivable: which document fields a receivable of it must carry
// and how an unpaid one is collected. The caller gives the code, required
// for every edit type; the name is not.
class BOTipoContaAReceber : public BO<VOTipoContaAReceber, DALTipoContaAReceber> {
public:
    BOTipoContaAReceber() : BO("BOTipoContaAReceber") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
