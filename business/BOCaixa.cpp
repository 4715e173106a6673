#include "BOCaixa.h"

BOCaixa::BOCaixa() : BO("BOCaixa") {}
