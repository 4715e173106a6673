#pragma once

#include "DAL.h"
#include "VORespBomba.h"

// The responsibilities of cash shifts for nozzles, by company, shift,
// take-over moment and nozzle.
class DALRespBomba : public DAL<VORespBomba> {
public:
    DALRespBomba();

    // Hands the record's nozzle over: the latest responsibility of its
    // company, shift and nozzle takes the record's closing readings and
    // sells their electronic difference from its opening. No shift, or no
    // such responsibility, closes nothing; a shift without company or nozzle
    // is refused with 0x80040201. The record is left as it was.
    void FecharResponsabilidade();
};
