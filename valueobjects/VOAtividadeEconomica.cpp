#include "VOAtividadeEconomica.h"

VO_TABELA(VOAtividadeEconomica, VOATIVIDADEECONOMICA_PROPRIEDADES)
