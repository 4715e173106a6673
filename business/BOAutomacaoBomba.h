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

    // Salvar for the box counter alone, as the manager stores it with each
    // dispensing: validated the same, so only the manager's computer writes,
    // and the rest of the row, which another station may have changed since
    // it was read, left as it is. No event: this object holds what the row
    // now has. Without a manager named, or without a row, it is Salvar.
    void GravarContador();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
