#pragma once

#include "Currency.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

class QVariant;

// The VB variant subtypes, numbered as VarType numbers them.
enum class VarType : int32_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
    Byte = 17,
};

// Polymorphic root of anything a Variant can hold as Object.
class Objeto {
public:
    virtual ~Objeto() = default;
};

// A value of any of the VB subtypes, with VB's conversion rules: numbers round
// half to even, out-of-range gives overflow (6), unreadable text type mismatch
// (13), Null where a value is needed invalid use of Null (94). Text shown or
// read follows the fixed pt-BR convention (decimal comma).
class Variant {
public:
    struct Null {};

    Variant() = default;
    Variant(Null) : m_v(Null{}) {}
    Variant(uint8_t v) : m_v(v) {}
    Variant(int16_t v) : m_v(v) {}
    Variant(int32_t v) : m_v(v) {}
    Variant(float v) : m_v(v) {}
    Variant(double v) : m_v(v) {}
    Variant(Currency v) : m_v(v) {}
    Variant(const QDateTime& v);  // kept as its civil reading
    Variant(const QString& v) : m_v(v) {}
    Variant(const char* v) : m_v(QString::fromUtf8(v)) {}
    Variant(bool v) : m_v(v) {}
    Variant(Objeto* v) : m_v(v) {}
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    Variant(E e) : m_v(static_cast<int32_t>(e)) {}

    static Variant null() { return Variant(Null{}); }

    VarType tipo() const;
    bool ehEmpty() const { return tipo() == VarType::Empty; }
    bool ehNull() const { return tipo() == VarType::Null; }
    bool ehNumerico() const;
    // A number whose amount a user may not type (Currency::digitavel), one
    // past the range of Currency included; false for what is no number.
    bool moedaAlemDoDigitavel() const;
    // IsDate: a date, or text that reads as one (a bare number does not).
    bool ehData() const;

    uint8_t paraByte() const;
    int16_t paraInteger() const;
    int32_t paraLong() const;
    float paraSingle() const;
    double paraDouble() const;
    Currency paraCurrency() const;
    QDateTime paraData() const;
    QString paraString() const;
    bool paraBoolean() const;
    Objeto* paraObjeto() const;

    // Converts to the C++ type of a field: the conversion a property let applies.
    template <class T> T para() const;

    bool operator==(const Variant& o) const { return m_v == o.m_v; }

    QVariant paraQVariant() const;
    static Variant deQVariant(const QVariant& v);

private:
    double paraDoubleChecado(double minimo, double maximo) const;

    std::variant<std::monostate, Null, int16_t, int32_t, float, double, Currency, QDateTime, QString,
                 Objeto*, bool, uint8_t>
        m_v;

    friend bool operator==(Null, Null) { return true; }
};

template <class T> T Variant::para() const
{
    if constexpr (std::is_same_v<T, bool>) return paraBoolean();
    else if constexpr (std::is_same_v<T, uint8_t>) return paraByte();
    else if constexpr (std::is_same_v<T, int16_t>) return paraInteger();
    else if constexpr (std::is_same_v<T, int32_t>) return paraLong();
    else if constexpr (std::is_same_v<T, float>) return paraSingle();
    else if constexpr (std::is_same_v<T, double>) return paraDouble();
    else if constexpr (std::is_same_v<T, Currency>) return paraCurrency();
    else if constexpr (std::is_same_v<T, QDateTime>) return paraData();
    else if constexpr (std::is_same_v<T, QString>) return paraString();
    else if constexpr (std::is_enum_v<T>) return static_cast<T>(paraLong());
    else static_assert(sizeof(T) == 0, "type without a variant subtype");
}

// The variant subtype a C++ field type maps to.
template <class T> constexpr VarType varTypeDe()
{
    if constexpr (std::is_same_v<T, bool>) return VarType::Boolean;
    else if constexpr (std::is_same_v<T, uint8_t>) return VarType::Byte;
    else if constexpr (std::is_same_v<T, int16_t>) return VarType::Integer;
    else if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) return VarType::Long;
    else if constexpr (std::is_same_v<T, float>) return VarType::Single;
    else if constexpr (std::is_same_v<T, double>) return VarType::Double;
    else if constexpr (std::is_same_v<T, Currency>) return VarType::Currency;
    else if constexpr (std::is_same_v<T, QDateTime>) return VarType::Date;
    else if constexpr (std::is_same_v<T, QString>) return VarType::String;
    else static_assert(sizeof(T) == 0, "type without a variant subtype");
}
