#pragma once

#include "DAL.h"
#include "VOPDV.h"

class ListaDeCodigos;

// The company's point-of-sale terminals (table ZAV), keyed by company and
// the terminal's generated code.
class DALPDV : public DAL<VOPDV> {
public:
    DALPDV();

    // Fills a screen's list with the terminals by name under "SELECIONE ->",
    // each entry carrying its code; the condition is the caller's clause
    // (empty: every company's terminals).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
