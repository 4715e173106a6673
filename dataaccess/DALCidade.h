#pragma once

#include "DAL.h"
#include "VOCidade.h"

class ListaDeCodigos;

// The cities, one register for every company; the code is generated. The
// state code is stored as given, never checked.
class DALCidade : public DAL<VOCidade> {
public:
    DALCidade();

    // Fills a screen's list with the city names by name order, each entry
    // carrying its code, under "SELECIONE ->" (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

protected:
    QString origemDaInclusao() const override;
};
