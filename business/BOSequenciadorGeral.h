#pragma once

#include "BO.h"
#include "DALSequenciadorGeral.h"
#include "VOSequenciadorGeral.h"

// The counters of the general sequencer, one row per generated field name;
// no rule, no generated field of its own.
class BOSequenciadorGeral : public BO<VOSequenciadorGeral, DALSequenciadorGeral> {
public:
    BOSequenciadorGeral();
};
