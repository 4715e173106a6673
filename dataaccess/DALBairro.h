#pragma once

#include "DAL.h"
#include "VOBairro.h"

class ListaDeCodigos;

// The districts, one register for every company; the code is generated. The
// city code is stored as given, never checked.
class DALBairro : public DAL<VOBairro> {
public:
    DALBairro();

    // Fills a screen's list with the district names by name order, each entry
    // carrying its code, under "SELECIONE ->" (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

protected:
    QString origemDaInclusao() const override;
};
