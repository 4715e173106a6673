#include "BORecebimentos.h"

#include "BORecebimento.h"

BORecebimentos::BORecebimentos() : BOColecao("BORecebimentos", "Recebimento") {}

BORecebimentos::~BORecebimentos() = default;
