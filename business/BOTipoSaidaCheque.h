#pragma once

#include "BO.h"
#include "DALTipoSaidaCheque.h"
#include "VOTipoSaidaCheque.h"

// A kind of cheque outgoing; the caller gives the code.
class BOTipoSaidaCheque : public BO<VOTipoSaidaCheque, DALTipoSaidaCheque> {
public:
    BOTipoSaidaCheque() : BO("BOTipoSaidaCheque") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
