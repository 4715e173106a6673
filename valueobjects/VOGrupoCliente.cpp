#include "VOGrupoCliente.h"

VO_TABELA(VOGrupoCliente, VOGRUPOCLIENTE_PROPRIEDADES)
