#include "VOTipoRecebimento.h"

VO_TABELA(VOTipoRecebimento, VOTIPORECEBIMENTO_PROPRIEDADES)
