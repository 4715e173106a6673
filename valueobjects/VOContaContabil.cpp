#include "VOContaContabil.h"

VO_TABELA(VOContaContabil, VOCONTACONTABIL_PROPRIEDADES)
