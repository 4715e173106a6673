#include "VOPagamentoDeDespesa.h"

VO_TABELA(VOPagamentoDeDespesa, VOPAGAMENTODEDESPESA_PROPRIEDADES)
