#pragma once

#include "DAL.h"
#include "VOConPag.h"

// Payment terms of the user company's customers; Cd_ConPag is drawn from the
// general sequencer.
class DALConPag : public DAL<VOConPag> {
public:
    DALConPag();
};
