#pragma once

#include "Enumeracoes.h"

#include <cstdint>

class FalhasDeValidacao;

// The card type's code as both card-type records check it: a code of 0
// fails twice, as the type and as the card. True when the edit type goes on
// to the checks of a write.
bool regrasDoCodigoDoTipoCartao(FalhasDeValidacao& falhas, int32_t Cd_TipoCartao, Tp_EdicaoEnum No_TipoEdicao);
