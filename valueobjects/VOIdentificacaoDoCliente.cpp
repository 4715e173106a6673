#include "VOIdentificacaoDoCliente.h"

VO_TABELA(VOIdentificacaoDoCliente, VOIDENTIFICACAODOCLIENTE_PROPRIEDADES)
