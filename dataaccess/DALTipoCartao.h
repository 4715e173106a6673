#pragma once

#include "DAL.h"
#include "VOTipoCartao.h"

class ListaDeCodigos;

// The kinds of agreement card, shared by every user company; the code is
// the caller's.
class DALTipoCartao : public DAL<VOTipoCartao> {
public:
    DALTipoCartao();

    // Fills a screen's list with the card types by name under "SELECIONE ->",
    // each entry carrying its code (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
