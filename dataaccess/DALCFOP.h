#pragma once

#include "DAL.h"
#include "VOCFOP.h"

class ListaDeCodigos;

// The fiscal operation codes, keyed by the code; nothing is generated.
class DALCFOP : public DAL<VOCFOP> {
public:
    DALCFOP();

    // "SELECIONE ->" and the codes the condition keeps, by code, each shown
    // as the grouped code, " - " and its description ("5.912 - ...").
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
