#include "VOTipoContasReceber.h"

VO_TABELA(VOTipoContasReceber, VOTIPOCONTASRECEBER_PROPRIEDADES)
