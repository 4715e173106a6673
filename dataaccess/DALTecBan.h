#pragma once

#include "DAL.h"
#include "VOTecBan.h"

// The card and cheque transactions the TecBan client keeps, found by the
// request's identification or else by the transaction number, within the
// company. Consultar opens its own bracket on the shared connection.
class DALTecBan : public DAL<VOTecBan> {
public:
    DALTecBan();

    VOTecBan& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
};
