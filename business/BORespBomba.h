#pragma once

#include "BO.h"
#include "DALRespBomba.h"
#include "VORespBomba.h"

// A cash shift's responsibility for a nozzle, from take-over to hand-over,
// with the nozzle's totalisers at both ends.
class BORespBomba : public BO<VORespBomba, DALRespBomba> {
public:
    BORespBomba() : BO("BORespBomba") {}

    // Hands the record's nozzle over with the closing totalisers the record
    // holds (see DALRespBomba); nothing is validated and no event raised.
    void FecharResponsabilidade();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
