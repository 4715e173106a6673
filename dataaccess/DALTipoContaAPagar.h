#pragma once

#include "DAL.h"
#include "VOTipoContaAPagar.h"

class ListaDeCodigos;

// The kinds of document a payable is owed by.
class DALTipoContaAPagar : public DAL<VOTipoContaAPagar> {
public:
    DALTipoContaAPagar();

    // Fills a screen's list with the types the caller's clause keeps, by
    // description, under "SELECIONE ->"; no row leaves it empty.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
