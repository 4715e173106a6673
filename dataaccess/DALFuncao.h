#pragma once

#include "DAL.h"
#include "VOFuncao.h"

class ListaDeCodigos;

// The job functions of the staff register; the caller gives the code.
class DALFuncao : public DAL<VOFuncao> {
public:
    DALFuncao();

    // Fills a screen's list with the job function names by name order, each entry
    // carrying its code, under "SELECIONE ->" (see CarregadorDeCodigos).
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
