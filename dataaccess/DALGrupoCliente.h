#pragma once

#include "DAL.h"
#include "VOGrupoCliente.h"

class ListaDeCodigos;

// The customer groups, one list for every company; the code is generated.
class DALGrupoCliente : public DAL<VOGrupoCliente> {
public:
    DALGrupoCliente();

    // Fills a screen's list with the group names by name order, each entry
    // carrying its code, under "SELECIONE ->" (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
