#include "VOMedidaTanque.h"

VO_TABELA(VOMedidaTanque, VOMEDIDATANQUE_PROPRIEDADES)
