#pragma once

#include "BO.h"
#include "DALTipoRecebimento.h"
#include "VOTipoRecebimento.h"

// A receipt type under the code the caller gives; the flags pass through
// unchecked. Always read by its code: the code is required for every edit.
class BOTpRecebimento : public BO<VOTipoRecebimento, DALTipoRecebimento> {
public:
    BOTpRecebimento();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
