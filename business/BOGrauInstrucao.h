#pragma once

#include "BO.h"
#include "DALGrauInstrucao.h"
#include "VOGrauInstrucao.h"

// A schooling level under the code the caller gives (1 to 255).
class BOGrauInstrucao : public BO<VOGrauInstrucao, DALGrauInstrucao> {
public:
    BOGrauInstrucao();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
