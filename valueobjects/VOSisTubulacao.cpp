#include "VOSisTubulacao.h"

VO_TABELA(VOSisTubulacao, VOSISTUBULACAO_PROPRIEDADES)
