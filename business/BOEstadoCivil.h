#pragma once

#include "BO.h"
#include "DALEstadoCivil.h"
#include "VOEstadoCivil.h"

// A marital state under the code the caller gives (1 to 255).
class BOEstadoCivil : public BO<VOEstadoCivil, DALEstadoCivil> {
public:
    BOEstadoCivil();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
