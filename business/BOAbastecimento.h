#pragma once

#include "BO.h"
#include "DALAbastecimento.h"
#include "VOAbastecimento.h"

// One dispensing of fuel at one nozzle. A coupon item settles it (Alterar
// with Ic_Baixado; an update that fails raises, so there is no false to
// answer) and checks that it alone carries it (ConferirBaixa).
// Incluir generates the code. A calibration is always stored settled.
class BOAbastecimento : public BO<VOAbastecimento, DALAbastecimento> {
public:
    BOAbastecimento() : BO("BOAbastecimento") {}

    // No validation; raises RegistroAlterado after a passing check.
    bool ConferirBaixa();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
