#include "BOContaAPagarDeNotaEntrada.h"

BOContaAPagarDeNotaEntrada::BOContaAPagarDeNotaEntrada() : BO("BOContaAPagarDeNotaEntrada") {}
