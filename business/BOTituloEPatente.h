#pragma once

#include "BO.h"
#include "DALTituloEPatente.h"
#include "VOTituloEPatente.h"

// A title or rank that street names carry. The code is the caller's, even on
// insert: nothing generates it, so a taken code fails after the retries.
class BOTituloEPatente : public BO<VOTituloEPatente, DALTituloEPatente> {
public:
    BOTituloEPatente();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
