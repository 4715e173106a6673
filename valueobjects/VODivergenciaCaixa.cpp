#include "VODivergenciaCaixa.h"

VO_TABELA(VODivergenciaCaixa, VODIVERGENCIACAIXA_PROPRIEDADES)
