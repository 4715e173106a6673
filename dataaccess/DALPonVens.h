#pragma once

#include "DALLista.h"

// Every sale point of the user company at once.
class DALPonVens : public DALLista {
public:
    // The sale points of the system record's user company by code, open on
    // the connection the caller holds, with the settings' cursor and lock
    // types. Held until the next call or the object's end.
    db::Recordset& ConsultarTodasRs();
};
