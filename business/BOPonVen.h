#pragma once

#include "BO.h"
#include "DALPonVen.h"
#include "VOPonVen.h"

// A sale point of the user company; Incluir generates its code.
class BOPonVen : public BO<VOPonVen, DALPonVen> {
public:
    BOPonVen();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
