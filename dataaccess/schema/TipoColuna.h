#pragma once

#include "Variant.h"

#include <QString>

namespace db {
enum class Motor;
}

// The logical types a column is declared with; each engine gets its own DDL type.
// LongText has no width: a row copier never cuts it.
enum class TipoDado { Long, Integer, Byte, Bit, Money, Double, Real, DateTime, VarChar, Char, LongText };

// A column's logical type with its width (text types only).
struct TipoColuna {
    TipoDado dado;
    int largura = 0;

    bool ehTexto() const { return dado == TipoDado::VarChar || dado == TipoDado::Char; }
    QString ddl(db::Motor motor) const;
    VarType tipoVariant() const;
    int tipoAdo() const;  // the ADO field type SQL Server gave such a column

    bool operator==(const TipoColuna&) const = default;
};

// The spellings a table declaration uses: Long, VarChar(40), ...
namespace tipos {
inline constexpr TipoColuna Long{TipoDado::Long};
inline constexpr TipoColuna Integer{TipoDado::Integer};
inline constexpr TipoColuna Byte{TipoDado::Byte};
inline constexpr TipoColuna Bit{TipoDado::Bit};
inline constexpr TipoColuna Money{TipoDado::Money};
inline constexpr TipoColuna Double{TipoDado::Double};
inline constexpr TipoColuna Real{TipoDado::Real};
inline constexpr TipoColuna DateTime{TipoDado::DateTime};
inline constexpr TipoColuna LongText{TipoDado::LongText};
constexpr TipoColuna VarChar(int largura) { return {TipoDado::VarChar, largura}; }
constexpr TipoColuna Char(int largura) { return {TipoDado::Char, largura}; }
}  // namespace tipos
