#include "VOLanContaContabil.h"

VO_TABELA(VOLanContaContabil, VOLANCONTACONTABIL_PROPRIEDADES)
