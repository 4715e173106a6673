#pragma once

#include "ObjetoValor.h"

// One column of a generic search: the field shown and filtered, its caption,
// its variant type code (how a filter value is written and how the grid
// aligns it) and what the search does with it. No_TipoDado takes any code,
// not only the ones the searches use.
#define COLUNABUSCA_PROPRIEDADES(P, A, K, R, C, L) \
    K(bool, Ic_Retornar) \
    K(bool, Ic_EFiltro) \
    K(VarType, No_TipoDado) \
    K(int32_t, Qt_TamanhoColuna) \
    K(QString, Nm_Campo) \
    K(QString, Nm_Tabela) \
    K(QString, Ds_Label) \
    K(bool, Ic_OrdenarPorEssaColuna)

// A descriptor starts in the zero state and has no reset.
class ColunaBusca : public ObjetoValor {
    VO_PROPRIEDADES(COLUNABUSCA_PROPRIEDADES)
private:
    using ObjetoValor::Default;
};
