#pragma once

#include <cstdint>

class Tabela;

// The default print layout of the outgoing invoice on a pre-printed form,
// in millimetres: the form's row and the place of each of the forty fields
// the print places, written for one user company as reference rows of the
// two layout tables.
class LayOutPadraoDaNotaSaida {
public:
    static Tabela& linhaDoFormulario(Tabela& layOut, int32_t empresa);
    static Tabela& linhasDosCampos(Tabela& campos, int32_t empresa);
};
