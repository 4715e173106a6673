#include "ErrosOlvesk.h"

#include "CapturaErro.h"

ModuloErro& errosOlvesk()
{
    static thread_local ModuloErro modulo;
    return modulo;
}
