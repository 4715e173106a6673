#include "BOSequenciadorGeral.h"

BOSequenciadorGeral::BOSequenciadorGeral() : BO("BOSequenciadorGeral") {}
