#include "VONaturezaProduto.h"

VO_TABELA(VONaturezaProduto, VONATUREZAPRODUTO_PROPRIEDADES)
