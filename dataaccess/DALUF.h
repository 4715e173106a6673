#pragma once

#include "DAL.h"
#include "VOUF.h"

class ListaDeCodigos;

// The federal states; the caller gives the code. With no code a state is
// found by its abbreviation.
class DALUF : public DAL<VOUF> {
public:
    DALUF();

    // Fills a screen's list with every state by name under "SELECIONE ->",
    // each entry carrying its code; callers cannot narrow it. An empty table
    // raises 0x80040202 naming it, the list left empty.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox);

protected:
    QString origemDaInclusao() const override;
};
