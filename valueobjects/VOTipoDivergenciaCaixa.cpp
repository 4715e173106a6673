#include "VOTipoDivergenciaCaixa.h"

VO_TABELA(VOTipoDivergenciaCaixa, VOTIPODIVERGENCIACAIXA_PROPRIEDADES)
