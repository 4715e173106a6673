#pragma once

#include "BO.h"
#include "DALBomba.h"
#include "VOBomba.h"

// One nozzle of the station, read by its number or by its logical address.
class BOBomba : public BO<VOBomba, DALBomba> {
public:
    BOBomba() : BO("BOBomba") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
