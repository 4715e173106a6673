#include "ColunaBusca.h"

VO_TABELA(ColunaBusca, COLUNABUSCA_PROPRIEDADES)
