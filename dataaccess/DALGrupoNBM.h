#pragma once

#include "DAL.h"
#include "VOGrupoNBM.h"

// The NBM goods-classification groups products may name; the caller gives
// the code.
class DALGrupoNBM : public DAL<VOGrupoNBM> {
public:
    DALGrupoNBM();

protected:
    QString origemDaInclusao() const override;
};
