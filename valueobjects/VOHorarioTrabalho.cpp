#include "VOHorarioTrabalho.h"

VO_TABELA(VOHorarioTrabalho, VOHORARIOTRABALHO_PROPRIEDADES)
