#include "VOTipoLogradouro.h"

VO_TABELA(VOTipoLogradouro, VOTIPOLOGRADOURO_PROPRIEDADES)
