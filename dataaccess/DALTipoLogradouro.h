#pragma once

#include "DAL.h"
#include "VOTipoLogradouro.h"

class ListaDeCodigos;

// The street types; the caller gives the code. With no code a query finds a
// type by its exact name.
class DALTipoLogradouro : public DAL<VOTipoLogradouro> {
public:
    DALTipoLogradouro();

    // Fills a screen's list with the type names by name order, each entry
    // carrying its code, under "SELECIONE ->" (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
