#include "VOAutomacaoBomba.h"

VO_TABELA(VOAutomacaoBomba, VOAUTOMACAOBOMBA_PROPRIEDADES)
