#include "EventosDeRegistro.h"

EventosDeRegistro::~EventosDeRegistro() = default;
