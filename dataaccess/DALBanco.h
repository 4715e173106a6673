#pragma once

#include "DAL.h"
#include "VOBanco.h"

class ListaDeCodigos;

// The banks, under the code the user gives.
class DALBanco : public DAL<VOBanco> {
public:
    DALBanco();

    // Fills a screen's list with the banks by name under "SELECIONE ->", each
    // entry carrying its code (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
