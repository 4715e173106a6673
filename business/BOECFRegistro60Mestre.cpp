/*
 * Passes its class name to the base and adds nothing.
 */
#include "BOECFRegistro60Mestre.h"

BOECFRegistro60Mestre::BOECFRegistro60Mestre() : BO("BOECFRegistro60Mestre") {}
