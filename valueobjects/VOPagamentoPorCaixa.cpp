#include "VOPagamentoPorCaixa.h"

VO_TABELA(VOPagamentoPorCaixa, VOPAGAMENTOPORCAIXA_PROPRIEDADES)
