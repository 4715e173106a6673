#pragma once

#include "BO.h"
#include "DALLanContaContabil.h"
#include "VOLanContaContabil.h"

// One accounting entry of the user company. Its amount is brought to whole
// cents (half to even) whenever it is validated, whatever the edit type;
// closed days are accepted.
class BOLanContaContabil : public BO<VOLanContaContabil, DALLanContaContabil> {
public:
    BOLanContaContabil() : BO("BOLanContaContabil") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    void antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao) override;
};
