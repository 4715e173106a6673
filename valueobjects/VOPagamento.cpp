#include "VOPagamento.h"

VO_TABELA(VOPagamento, VOPAGAMENTO_PROPRIEDADES)
