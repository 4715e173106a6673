#pragma once

#include "DAL.h"
#include "VOTituloEPatente.h"

class ListaDeCodigos;

// The titles and ranks, one list for every company; the caller gives the
// code. Without a code a title is read by its name, never changed or deleted
// by it.
class DALTituloEPatente : public DAL<VOTituloEPatente> {
public:
    DALTituloEPatente();

    // Fills a screen's list with the titles by name order, each entry
    // carrying its code, under "SELECIONE ->" (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
