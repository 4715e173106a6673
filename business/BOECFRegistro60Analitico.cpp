/*
 * Gives the base its class name; everything else is inherited.
 */
#include "BOECFRegistro60Analitico.h"

BOECFRegistro60Analitico::BOECFRegistro60Analitico() : BO("BOECFRegistro60Analitico") {}
