#include "VOGradeComissao.h"

VO_TABELA(VOGradeComissao, VOGRADECOMISSAO_PROPRIEDADES)
