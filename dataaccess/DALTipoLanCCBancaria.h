#pragma once

#include "DAL.h"
#include "VOTipoLanCCBancaria.h"

class ListaDeCodigos;

// The kinds of bank-account entry and the rules an entry of each follows.
class DALTipoLanCCBancaria : public DAL<VOTipoLanCCBancaria> {
public:
    DALTipoLanCCBancaria();

    // Fills a screen's list with the types the caller's clause keeps, by
    // name, under "SELECIONE ->"; no row leaves it empty.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
