#include "VOLanCaixaGeral.h"

VO_TABELA(VOLanCaixaGeral, VOLANCAIXAGERAL_PROPRIEDADES)

bool VOLanCaixaGeral::Fl_Digitado() const
{
    return !Ic_LancamentoFeitoPeloSistema;
}
