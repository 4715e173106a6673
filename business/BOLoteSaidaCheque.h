#pragma once

#include "BO.h"
#include "DALLoteSaidaCheque.h"
#include "VOLoteSaidaCheque.h"

// The header of a batch of received cheques leaving the station together.
// Only presence is checked: the type, bank and supplier are not looked up.
class BOLoteSaidaCheque : public BO<VOLoteSaidaCheque, DALLoteSaidaCheque> {
public:
    BOLoteSaidaCheque() : BO("BOLoteSaidaCheque") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
