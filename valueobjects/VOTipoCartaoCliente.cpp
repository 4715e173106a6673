#include "VOTipoCartaoCliente.h"

VO_TABELA(VOTipoCartaoCliente, VOTIPOCARTAOCLIENTE_PROPRIEDADES)
