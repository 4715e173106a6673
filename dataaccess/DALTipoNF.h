#pragma once

#include "DAL.h"
#include "VOTipoNF.h"

class ListaDeCodigos;

// The invoice types, one list for the whole database, keyed by the type's
// code; nothing is generated.
class DALTipoNF : public DAL<VOTipoNF> {
public:
    DALTipoNF();

    // "SELECIONE ->" and the types the condition keeps, by code, each shown
    // by its description.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
