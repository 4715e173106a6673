#include "VOSequenciadorGeral.h"

VO_TABELA(VOSequenciadorGeral, VOSEQUENCIADORGERAL_PROPRIEDADES)
