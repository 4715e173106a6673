#pragma once

#include "BO.h"
#include "DALAutomacaoBomba.h"
#include "VOAutomacaoBomba.h"

// The pump-automation settings of a user company. Only the computer named
// as the automation manager may write them; while none is named, the first
// computer that writes them takes the role.
class BOAutomacaoBomba : public BO<VOAutomacaoBomba, DALAutomacaoBomba> {
public:
    BOAutomacaoBomba() : BO("BOAutomacaoBomba") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
