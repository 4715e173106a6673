#pragma once

#include "BO.h"
#include "DALLogLiberacaoBico.h"
#include "VOLogLiberacaoBico.h"

// One line of the nozzle-release log: who released which nozzle, when, for
// which cash shift, vehicle and payment, from which hardware. Its number is
// drawn from the general sequencer on insert.
class BOLogLiberacaoBico : public BO<VOLogLiberacaoBico, DALLogLiberacaoBico> {
public:
    BOLogLiberacaoBico() : BO("BOLogLiberacaoBico") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
