#pragma once

#include "DAL.h"
#include "VOTanque.h"

class Currency;

// The tank register of the user company, keyed by company and tank number.
class DALTanque : public DAL<VOTanque> {
public:
    DALTanque();

    // Densifies strapping table 8 to tenths of a centimetre: after each of its
    // rows holding litres, nine rows interpolated towards the next row. Only
    // the rows present at the start are visited; nothing is deleted first and
    // each insert stands alone. A falling volume is told in a box and still
    // interpolated.
    void TempCriarMedidasIntermediarias();

private:
    void inserirIntermediarias(Currency alturaAnterior, Currency litrosAnteriores, Currency litros);
};
