#pragma once

#include "DALLista.h"

// Every receipt type at once, for the screens that keep the types whose
// flags suit them.
class DALTiposRecebimento : public DALLista {
public:
    // Every type, by name, detached from the connection the caller opened:
    // it stays readable after the connection closes and does not follow later
    // changes. Held until the next call or the object's end.
    db::Recordset& ConsultarTodasRs();
};
