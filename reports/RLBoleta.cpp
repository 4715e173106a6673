/*
 * Calls the installed factory, or returns null when there is none.
 */
#include "RLBoleta.h"

std::unique_ptr<RLBoleta> RLBoleta::criar()
{
    const Fabrica& fabrica = instalada();
    return fabrica ? fabrica() : nullptr;
}
