#pragma once

#include "DAL.h"
#include "VOSequenciadorGeral.h"

// The general sequencer's table: one counter row per generated field name.
class DALSequenciadorGeral : public DAL<VOSequenciadorGeral> {
public:
    DALSequenciadorGeral();
};
