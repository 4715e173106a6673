#include "VOProdutoTransferencia.h"

VO_TABELA(VOProdutoTransferencia, VOPRODUTOTRANSFERENCIA_PROPRIEDADES)
