#include "BOBanco.h"

BOBanco::BOBanco() : BO("BOBanco") {}
