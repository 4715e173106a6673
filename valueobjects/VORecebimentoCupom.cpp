#include "VORecebimentoCupom.h"

VO_TABELA(VORecebimentoCupom, VORECEBIMENTOCUPOM_PROPRIEDADES)
