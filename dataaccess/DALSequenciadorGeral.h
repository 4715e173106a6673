#pragma once

#include "DAL.h"
#include "VOSequenciadorGeral.h"

// The general sequencer's table: one counter row per generated field name.
class DALSequenciadorGeral : public DAL<VOSequenciadorGeral> {
public:
    DALSequenciadorGeral();

    // Moves the counter of the record's Nm_Atributo on by one in one
    // statement, so that stations moving it at the same moment each count;
    // the record is not touched. A missing row changes nothing.
    void Incrementar();
};
