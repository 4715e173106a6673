#pragma once

#include "DAL.h"
#include "DALConciliacaoBase.h"
#include "VOConciliacaoEstoqueTanques.h"

namespace db {
class Recordset;
}

// The stock measured in each tank at a reconciliation moment, and the two
// views of one reconciliation (the record's company and moment). Both sets
// are detached, readable after the connection closes.
class DALConciliacaoEstoqueTanques : public DAL<VOConciliacaoEstoqueTanques, DALConciliacaoBase> {
public:
    DALConciliacaoEstoqueTanques();

    // The moment's measurements with each tank's product name, by tank; a
    // tank without its register or product row is left out.
    db::Recordset MedidasRs();
    // Per pipe system and product: the measured tanks' sum (Qt_EstoqueFisico),
    // the system's stock of the moment's day (Qt_EstoqueSistema) and physical
    // minus system (Qt_Diferenca). A pipe system without a stock row for the
    // day is left out.
    db::Recordset DiferencasRs();
};
