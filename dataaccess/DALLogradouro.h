#pragma once

#include "DAL.h"
#include "VOLogradouro.h"

class ListaDeCodigos;

// The streets of the cities; the code is generated. The city, street type
// and title codes are stored as given, never checked.
class DALLogradouro : public DAL<VOLogradouro> {
public:
    DALLogradouro();

    // Whether the street of the record's code is stored; the record is never
    // touched. A code of 0 is refused with 0x80040201.
    bool Existe() override;

    // Fills a screen's list with the street names by name order, each entry
    // carrying its code, under "SELECIONE ->" (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

protected:
    QString origemDaInclusao() const override;
};
