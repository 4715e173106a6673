#pragma once

#include "DALLista.h"

// Every nozzle of the user company at once.
class DALBombas : public DALLista {
public:
    // The nozzles of the system record's user company by number, open on the
    // connection the caller holds, with the settings' cursor and lock types.
    // Held until the next call or the object's end.
    db::Recordset& ConsultarTodasRs();
};
