#pragma once

#include "DAL.h"
#include "VOGrupoNBM.h"

class ListaDeCodigos;

// The NBM goods-classification groups products may name; the caller gives
// the code.
class DALGrupoNBM : public DAL<VOGrupoNBM> {
public:
    DALGrupoNBM();

    // "SELECIONE ->" and the groups the condition keeps, by name whatever
    // its letter case, each shown by its name.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

protected:
    QString origemDaInclusao() const override;
};
