#include "VOGrauInstrucao.h"

VO_TABELA(VOGrauInstrucao, VOGRAUINSTRUCAO_PROPRIEDADES)
