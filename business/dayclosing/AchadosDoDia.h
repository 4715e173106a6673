#pragma once

#include <QString>
#include <functional>

namespace db {
class Recordset;
}

// The findings of one of the day's query checks: one entry per row, in the
// rows' order, each after the check's separator when the text already
// holds something.
class AchadosDoDia {
public:
    // True when the rows gave no entry; what the text held before stays.
    static bool relatar(db::Recordset& linhas, QString& Ds_Resultado, const QString& separador,
                        const std::function<QString(const db::Recordset&)>& entrada);
};
