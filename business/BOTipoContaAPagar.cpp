#include "BOTipoContaAPagar.h"

BOTipoContaAPagar::BOTipoContaAPagar() : BO("BOTipoContaAPagar") {}
