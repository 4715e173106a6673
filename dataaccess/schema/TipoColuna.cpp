#include "TipoColuna.h"

#include "Connection.h"

namespace {

struct Mapa {
    const char* postgresql;
    // INT rather than INTEGER: a single INTEGER key would become SQLite's rowid
    // and number a NULL key itself, where PostgreSQL refuses it.
    const char* sqlite;
    VarType variant;
    int ado;
};

// Indexed by TipoDado.
constexpr Mapa mapas[] = {
    {"integer", "INT", VarType::Long, 3},             // adInteger
    {"smallint", "INT", VarType::Integer, 2},         // adSmallInt
    {"smallint", "INT", VarType::Byte, 17},           // adUnsignedTinyInt
    {"smallint", "INT", VarType::Boolean, 11},        // adBoolean, stored 0/1
    {"numeric(19,4)", "NUMERIC", VarType::Currency, 6},  // adCurrency
    {"double precision", "REAL", VarType::Double, 5},    // adDouble
    {"real", "REAL", VarType::Single, 4},             // adSingle
    {"timestamp(0)", "TEXT", VarType::Date, 135},     // adDBTimeStamp
    {"varchar(%1)", "TEXT", VarType::String, 200},    // adVarChar
    {"varchar(%1)", "TEXT", VarType::String, 129},    // adChar, not blank-padded
    {"text", "TEXT", VarType::String, 201},           // adLongVarChar
};

const Mapa& mapa(TipoDado dado)
{
    return mapas[static_cast<int>(dado)];
}

}  // namespace

QString TipoColuna::ddl(db::Motor motor) const
{
    if (motor == db::Motor::SQLite) return QLatin1String(mapa(dado).sqlite);
    const QString tipo = QLatin1String(mapa(dado).postgresql);
    return ehTexto() ? tipo.arg(largura) : tipo;
}

VarType TipoColuna::tipoVariant() const
{
    return mapa(dado).variant;
}

int TipoColuna::tipoAdo() const
{
    return mapa(dado).ado;
}
