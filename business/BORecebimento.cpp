#include "BORecebimento.h"

BORecebimento::BORecebimento() : BO("BORecebimento") {}
