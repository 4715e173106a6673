#include "VOGrupoProduto.h"

VO_TABELA(VOGrupoProduto, VOGRUPOPRODUTO_PROPRIEDADES)
