#pragma once

#include "DAL.h"
#include "VOEstoqueSisTubulacao.h"

namespace db {
class Recordset;
}

// The stock of each pipe system of the user company day by day, and the
// figures a day's stock is worked out from. The queries read the record's
// company, day and pipe system (and product, for the entries) as they stand;
// each sum is 0 when nothing matches, single precision otherwise.
class DALEstoqueSisTubulacao : public DAL<VOEstoqueSisTubulacao> {
public:
    DALEstoqueSisTubulacao();

    // The record company's pipe systems whose product is sold at the pump,
    // every column; detached, so it is walked with the connection closed.
    db::Recordset adorsSistemasTubulacao();
    // Fuel of the record's product unloaded into the pipe system's tanks by
    // the invoices delivered on the day.
    float QuantidadeDeEntradas();
    // Overs and losses posted on the stock card for the pipe system on the
    // day, whatever their product.
    float QuantidadeDeSobras();
    float QuantidadeDePerdas();
    // Litres dispensed on the day by the pipe system's nozzles, calibrations
    // left out.
    float QuantidadeDeSaida();

private:
    float somaDoCardex(const char* membro, int tipo);
    float soma(const char* membro, const QString& sql);
};
