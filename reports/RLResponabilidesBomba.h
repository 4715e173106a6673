#pragma once

#include "RLRespBomba.h"

// The nozzle report again, in the layout's own font whatever the
// document-font setting says.
class RLResponabilidesBomba : public RLRespBomba {
public:
    RLResponabilidesBomba();
};
