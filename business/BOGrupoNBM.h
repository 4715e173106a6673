#pragma once

#include "BO.h"
#include "DALGrupoNBM.h"
#include "VOGrupoNBM.h"

// An NBM goods-classification group, shared by every user company; only an
// insert may go without a code.
class BOGrupoNBM : public BO<VOGrupoNBM, DALGrupoNBM> {
public:
    BOGrupoNBM();

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
