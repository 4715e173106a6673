#include "BOContaAReceber.h"

BOContaAReceber::BOContaAReceber() : BO("BOContaAReceber") {}
