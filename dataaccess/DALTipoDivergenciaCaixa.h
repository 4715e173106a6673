#pragma once

#include "DAL.h"
#include "VOTipoDivergenciaCaixa.h"

class ListaDeCodigos;

// The kinds of cash divergence, each a credit or a debit of the cashier;
// the code comes from the general sequencer.
class DALTipoDivergenciaCaixa : public DAL<VOTipoDivergenciaCaixa> {
public:
    DALTipoDivergenciaCaixa();

    // Fills a screen's list with the types the caller's clause keeps, by code,
    // under "SELECIONE ->"; no row leaves it empty.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
