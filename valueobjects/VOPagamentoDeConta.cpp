#include "VOPagamentoDeConta.h"

VO_TABELA(VOPagamentoDeConta, VOPAGAMENTODECONTA_PROPRIEDADES)
