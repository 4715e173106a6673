/*
 * Makes a printer through the installed factory, or returns null without one.
 */
#include "RLNotaSaida.h"

std::unique_ptr<RLNotaSaida> RLNotaSaida::criar()
{
    const Fabrica& fabrica = instalada();
    return fabrica ? fabrica() : nullptr;
}
