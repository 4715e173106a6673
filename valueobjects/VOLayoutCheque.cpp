#include "VOLayoutCheque.h"

VO_TABELA(VOLayoutCheque, VOLAYOUTCHEQUE_PROPRIEDADES)
