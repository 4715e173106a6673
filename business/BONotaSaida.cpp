#include "BONotaSaida.h"

BONotaSaida::BONotaSaida() : BO("BONotaSaida") {}
