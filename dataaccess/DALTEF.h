#pragma once

#include "DAL.h"
#include "VOTEF.h"

// The card transactions the TEF client keeps, found by the request's
// identification or else by the transaction number, within the company.
// Consultar opens its own bracket on the shared connection.
class DALTEF : public DAL<VOTEF> {
public:
    DALTEF();

    VOTEF& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;
};
