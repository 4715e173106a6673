#pragma once

#include "DAL.h"
#include "VOCarCob.h"

class ListaDeCodigos;

// The collection portfolios of the user companies; the code is generated.
class DALCarCob : public DAL<VOCarCob> {
public:
    DALCarCob();

    // Fills a screen's list with the portfolios of every company by name
    // under "SELECIONE ->", each entry carrying its code.
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
