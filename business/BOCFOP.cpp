/*
 * Hands the base its class name; the behaviour is inherited.
 */
#include "BOCFOP.h"

BOCFOP::BOCFOP() : BO("BOCFOP") {}
