#pragma once

#include "DAL.h"
#include "VOGrupoProduto.h"

class ListaDeCodigos;

// The product groups, one list for every company; the code is generated.
class DALGrupoProduto : public DAL<VOGrupoProduto> {
public:
    DALGrupoProduto();

    // Fills a screen's list with the product group names by name order, each entry
    // carrying its code, under "SELECIONE ->" (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

protected:
    QString origemDaInclusao() const override;
};
