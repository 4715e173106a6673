#include "VOLembrete.h"

VO_TABELA(VOLembrete, VOLEMBRETE_PROPRIEDADES)
