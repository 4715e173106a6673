#pragma once

#include "Variant.h"

class QVariant;

namespace db {

enum class Motor;

// Values between Variant and the engines. Both engines get the same forms:
// dates as 'YYYY-MM-DD HH:MM:SS' text, booleans as 1 and 0, money exact
// (NUMERIC text on PostgreSQL), single precision as the float itself.
class ValorSql {
public:
    // The value to bind for a column of the subtype (Empty: the value's own).
    // Conversions follow Variant's rules (overflow 6, type mismatch 13).
    static QVariant paraGravar(const Variant& valor, VarType tipoColuna, Motor motor);
    // A value the engine returned, as the column's subtype; Empty keeps the
    // engine's own kind. Dates keep their wall-clock reading. A stored value
    // the subtype cannot take comes as its text.
    static Variant lido(const QVariant& valor, VarType tipoColuna);

    static QString textoData(const QDateTime& data);
    // Reads exactly the form textoData() writes.
    static bool lerTextoData(QStringView texto, QDateTime& data);
    // Reads a date, a time or both as an engine writes them in ISO style:
    // 'YYYY-MM-DD', 'HH:MM:SS' or 'YYYY-MM-DD HH:MM:SS', seconds with any
    // decimals (kept to the millisecond).
    static bool lerTextoDoMotor(QStringView texto, QDateTime& data);

private:
    static Variant convertido(const QVariant& valor, VarType tipoColuna);
};

}  // namespace db
