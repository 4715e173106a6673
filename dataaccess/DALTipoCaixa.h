#pragma once

#include "DAL.h"
#include "VOTipoCaixa.h"

class ListaDeCodigos;

// The kinds of cash register a shift belongs to; the code is the caller's.
class DALTipoCaixa : public DAL<VOTipoCaixa> {
public:
    DALTipoCaixa();

    // Fills a screen's list with every type as the server returns them under
    // "SELECIONE ->"; an empty table is refused with 0x80040202.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox);
};
