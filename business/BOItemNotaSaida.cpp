#include "BOItemNotaSaida.h"

BOItemNotaSaida::BOItemNotaSaida() : BO("BOItemNotaSaida") {}
