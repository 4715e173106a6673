#pragma once

#include "DAL.h"
#include "VOHorarioTrabalho.h"

class ListaDeCodigos;

// A company's working-hours patterns; the caller gives the whole key.
class DALHorarioTrabalho : public DAL<VOHorarioTrabalho> {
public:
    DALHorarioTrabalho();

    // Fills a screen's list in code order, every company's rows unless the
    // condition narrows them: each entry the pattern's name, a blank and its
    // two ranges ("(de:08:00:00 a 12:00:00) - (de:13:00:00 a 18:00:00)"),
    // carrying its code, under "SELECIONE ->".
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
};
