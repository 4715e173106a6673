#include "VOEstoqueSisTubulacao.h"

VO_TABELA(VOEstoqueSisTubulacao, VOESTOQUESISTUBULACAO_PROPRIEDADES)
