#include "VOTributosDespesa.h"

VO_TABELA(VOTributosDespesa, VOTRIBUTOSDESPESA_PROPRIEDADES)
