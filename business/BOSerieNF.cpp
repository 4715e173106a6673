#include "BOSerieNF.h"

BOSerieNF::BOSerieNF() : BO("BOSerieNF") {}
