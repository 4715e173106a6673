#include "VOItemTransfEmbalagem.h"

VO_TABELA(VOItemTransfEmbalagem, VOITEMTRANSFEMBALAGEM_PROPRIEDADES)
