#pragma once

#include <QString>

class PastaDeTrabalho;
class QDateTime;
namespace db {
class Recordset;
}

// The fuel-sales map of one month: on the first three worksheets (quantity,
// sales value, cost) one row per day (row = day + 3) and one column per fuel,
// under the company's name and the month. Only the headers, the value area
// B4:E34 and the day numbers of days with sales are written; every other
// cell of a starting workbook keeps what it holds.
class MapaVendaCombustivel {
public:
    // Sheets missing from the workbook raise 9.
    static void preencher(PastaDeTrabalho& pasta, const QString& Nm_Fantasia, const QDateTime& Dt_Inicial,
                          db::Recordset& vendasPorDia);
};
