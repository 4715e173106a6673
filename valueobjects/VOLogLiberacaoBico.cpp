#include "VOLogLiberacaoBico.h"

VO_TABELA(VOLogLiberacaoBico, VOLOGLIBERACAOBICO_PROPRIEDADES)
