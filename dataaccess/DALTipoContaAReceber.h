#pragma once

#include "DAL.h"
#include "VOTipoContaAReceber.h"

class ListaDeCodigos;

// The kinds of receivable and what entering one of them requires.
class DALTipoContaAReceber : public DAL<VOTipoContaAReceber> {
public:
    DALTipoContaAReceber();

    // Fills a screen's list with the types the caller's clause keeps, by
    // name, under "SELECIONE ->"; no row leaves it empty.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
