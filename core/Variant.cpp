/*
 * Converts a Variant between its subtypes and to and from QVariant. The conversions branch on
 * tipo(), which comes from the position of the value held in m_v. The whole-number conversions and
 * the fallbacks of paraCurrency, paraData and paraBoolean go through paraDouble, so its rules for
 * Empty, Null, Boolean and text reach them too. Text is read by FormatoBR::lerNumero, lerBooleano
 * and lerData. Apart from paraQVariant, a conversion that finds no reading raises an Erro.
 */
#include "Variant.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"

#include <QVariant>
#include <cmath>
#include <limits>

namespace {

// Takes the words in English or Portuguese, in either letter case, then a number, where nonzero is
// true. On failure v is left untouched.
bool lerBooleano(const QString& texto, bool& v)
{
    const QString t = texto.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("Verdadeiro"), Qt::CaseInsensitive) == 0) {
        v = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0) {
        v = false;
        return true;
    }
    double d;
    if (!FormatoBR::lerNumero(t, d))
        return false;
    v = d != 0;
    return true;
}

bool lerData(const QString& texto, QDateTime& v)
{
    const QString t = texto.trimmed();
    // Each pair is a date part and the time part that follows it; the first pair to give a valid
    // moment wins.
    static const char16_t* const formatos[][2] = {
        {u"dd/MM/yyyy", u" HH:mm:ss"}, {u"dd/MM/yyyy", u" HH:mm"}, {u"dd/MM/yyyy", u""}, {u"d/M/yyyy", u""},
        {u"yyyy-MM-dd", u" HH:mm:ss"}, {u"yyyy-MM-dd", u"THH:mm:ss"}, {u"yyyy-MM-dd", u" HH:mm:ss.zzz"},
        {u"yyyy-MM-dd", u""},
    };
    for (const auto& f : formatos) {
        const QDateTime d = Data::deTexto(t, f[0], f[1]);
        if (d.isValid()) {
            v = d;
            return true;
        }
    }
    // A time alone falls on the zero date, so "10:30" becomes a Date that paraString shows as
    // 10:30:00.
    for (const char* f : {"HH:mm:ss", "HH:mm"}) {
        const QTime h = QTime::fromString(t, QLatin1String(f));
        if (h.isValid()) {
            v = Data::civil(Data::zero().date(), h);
            return true;
        }
    }
    return false;
}

// Fifteen significant digits hide the binary tail: 0.1 + 0.2 gives "0,3". A whole 1e15 misses the
// first branch and comes out as "1e+15".
QString numeroBR(double v)
{
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

}  // namespace

Variant::Variant(const QDateTime& v) : m_v(Data::civil(v))
{
}

VarType Variant::tipo() const
{
    // Indexed by the alternative's place in m_v, so both lists must keep the same order. The place
    // is not the VarType number: bool sits at 10 but Boolean is 11, uint8_t at 11 but Byte is 17.
    static constexpr VarType tipos[] = {
        VarType::Empty, VarType::Null, VarType::Integer, VarType::Long, VarType::Single, VarType::Double,
        VarType::Currency, VarType::Date, VarType::String, VarType::Object, VarType::Boolean, VarType::Byte,
    };
    return tipos[m_v.index()];
}

// Empty and Boolean count as numbers, Date and Null do not. The text "True" does not either,
// though paraDouble converts it.
bool Variant::ehNumerico() const
{
    switch (tipo()) {
    case VarType::Byte: case VarType::Integer: case VarType::Long: case VarType::Single:
    case VarType::Double: case VarType::Currency: case VarType::Boolean: case VarType::Empty:
        return true;
    case VarType::String: {
        double d;
        return FormatoBR::lerNumero(std::get<QString>(m_v), d);
    }
    default:
        return false;
    }
}

bool Variant::moedaAlemDoDigitavel() const
{
    if (!ehNumerico())
        return false;
    // Far past the bound, the amount would not even be a Currency.
    constexpr double LongeDoLimite = 2.0 * Currency::LimiteDoDigitado / Currency::Escala;
    // The double is compared first, so that || keeps paraCurrency from being called on an amount
    // far past the bound.
    return std::fabs(paraDouble()) >= LongeDoLimite || !paraCurrency().digitavel();
}

bool Variant::ehData() const
{
    QDateTime d;
    return tipo() == VarType::Date || (tipo() == VarType::String && lerData(std::get<QString>(m_v), d));
}

// The common road to a number: Empty is 0, True is -1 and a Date is its count of days.
double Variant::paraDouble() const
{
    switch (tipo()) {
    case VarType::Empty: return 0;
    case VarType::Null: throw Erro::doRuntime(ErroNumero::UsoInvalidoDeNull);
    case VarType::Byte: return std::get<uint8_t>(m_v);
    case VarType::Integer: return std::get<int16_t>(m_v);
    case VarType::Long: return std::get<int32_t>(m_v);
    case VarType::Single: return std::get<float>(m_v);
    case VarType::Double: return std::get<double>(m_v);
    case VarType::Currency: return std::get<Currency>(m_v).paraDouble();
    case VarType::Date: return Data::paraDias(std::get<QDateTime>(m_v));
    case VarType::Boolean: return std::get<bool>(m_v) ? -1 : 0;
    case VarType::String: {
        double d;
        if (FormatoBR::lerNumero(std::get<QString>(m_v), d))
            return d;
        // Reached when the text is no number, so only the true and false words can still match.
        bool b;
        if (lerBooleano(std::get<QString>(m_v), b))
            return b ? -1 : 0;
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    }
    case VarType::Object: throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    }
    throw Erro::doRuntime(ErroNumero::TipoIncompativel);
}

double Variant::paraDoubleChecado(double minimo, double maximo) const
{
    // nearbyint rounds halves to even in the default rounding mode, and the range is tested after
    // rounding: for a Byte, 254.5 gives 254, while 255.5 becomes 256 and overflows.
    const double d = std::nearbyint(paraDouble());
    // Written as a negation so that NaN, which fails both comparisons, raises overflow instead of
    // reaching the cast.
    if (!(d >= minimo && d <= maximo))
        throw Erro::doRuntime(ErroNumero::Overflow);
    return d;
}

uint8_t Variant::paraByte() const
{
    return static_cast<uint8_t>(paraDoubleChecado(0, 255));
}

int16_t Variant::paraInteger() const
{
    return static_cast<int16_t>(paraDoubleChecado(-32768, 32767));
}

int32_t Variant::paraLong() const
{
    // A Long needs no rounding or range test, so it skips the trip through double.
    if (tipo() == VarType::Long)
        return std::get<int32_t>(m_v);
    return static_cast<int32_t>(paraDoubleChecado(-2147483648.0, 2147483647.0));
}

float Variant::paraSingle() const
{
    const double d = paraDouble();
    // An infinity overflows here too, while a value too small for a float rounds toward zero
    // without an error.
    if (std::fabs(d) > std::numeric_limits<float>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<float>(d);
}

Currency Variant::paraCurrency() const
{
    if (tipo() == VarType::Currency)
        return std::get<Currency>(m_v);
    // Text is read as a decimal first, to keep a double's rounding out of the amount: "1.234,56"
    // loses its dot, then turns its comma, and is parsed as 1234.56.
    if (tipo() == VarType::String) {
        QString t = std::get<QString>(m_v).trimmed();
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const Currency c = Currency::deTextoSql(t, &ok);
        if (ok)
            return c;
    }
    // Text that deTextoSql refuses also lands here, so "True" gives an amount of -1.
    return Currency::deDouble(paraDouble());
}

QDateTime Variant::paraData() const
{
    switch (tipo()) {
    case VarType::Date: return std::get<QDateTime>(m_v);
    case VarType::Null: throw Erro::doRuntime(ErroNumero::UsoInvalidoDeNull);
    case VarType::String: {
        QDateTime d;
        // The date formats go first; only text that none of them takes is tried as a number of
        // days.
        if (lerData(std::get<QString>(m_v), d))
            return d;
        double dias;
        if (FormatoBR::lerNumero(std::get<QString>(m_v), dias))
            return Data::deDias(dias);
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    }
    case VarType::Object: throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    default: return Data::deDias(paraDouble());
    }
}

QString Variant::paraString() const
{
    switch (tipo()) {
    case VarType::Empty: return {};
    case VarType::Null: throw Erro::doRuntime(ErroNumero::UsoInvalidoDeNull);
    case VarType::String: return std::get<QString>(m_v);
    case VarType::Boolean: return std::get<bool>(m_v) ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Byte: return QString::number(std::get<uint8_t>(m_v));
    case VarType::Integer: return QString::number(std::get<int16_t>(m_v));
    case VarType::Long: return QString::number(std::get<int32_t>(m_v));
    // Widened directly, 0.1f would show its tail as 0,100000001490116. Passing through text of 7
    // digits first gives the double 0.1, shown as "0,1".
    case VarType::Single: return numeroBR(static_cast<double>(QString::number(std::get<float>(m_v), 'g', 7).toDouble()));
    case VarType::Double: return numeroBR(std::get<double>(m_v));
    case VarType::Currency: {
        // The digits come from the Currency itself, without a double between; only the decimal
        // point changes.
        QString s = std::get<Currency>(m_v).paraTextoSql();
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    case VarType::Date: {
        const QDateTime& d = std::get<QDateTime>(m_v);
        // Tested before the time, so midnight on the zero date shows as 00:00:00 and not as a
        // date.
        if (d.date() == Data::zero().date())
            return d.toString(QStringLiteral("HH:mm:ss"));
        if (d.time() == QTime(0, 0))
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case VarType::Object: throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    }
    throw Erro::doRuntime(ErroNumero::TipoIncompativel);
}

bool Variant::paraBoolean() const
{
    switch (tipo()) {
    case VarType::Boolean: return std::get<bool>(m_v);
    case VarType::String: {
        bool b;
        if (lerBooleano(std::get<QString>(m_v), b))
            return b;
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    }
    // Other numbers are true when nonzero, with no rounding, so 0.3 is true; Null and Object raise
    // their errors inside paraDouble.
    default: return paraDouble() != 0;
    }
}

Objeto* Variant::paraObjeto() const
{
    if (tipo() == VarType::Object)
        return std::get<Objeto*>(m_v);
    // Empty stands for no object. The pointer is handed out bare: Variant never deletes it.
    if (tipo() == VarType::Empty)
        return nullptr;
    throw Erro::doRuntime(ErroNumero::TipoIncompativel);
}

// Some subtypes do not survive the trip back through deQVariant: Byte and Integer return as Long,
// Currency as Double, and an Object as Empty.
QVariant Variant::paraQVariant() const
{
    switch (tipo()) {
    case VarType::Empty: return {};
    // A typed QVariant without a value is valid but null, which is how deQVariant tells Null from
    // Empty.
    case VarType::Null: return QVariant(QMetaType(QMetaType::QString));
    case VarType::Byte: return QVariant(int(std::get<uint8_t>(m_v)));
    case VarType::Integer: return QVariant(int(std::get<int16_t>(m_v)));
    case VarType::Long: return QVariant(std::get<int32_t>(m_v));
    case VarType::Single: return QVariant(std::get<float>(m_v));
    case VarType::Double: return QVariant(std::get<double>(m_v));
    case VarType::Currency: return QVariant(std::get<Currency>(m_v).paraDouble());
    case VarType::Date: return QVariant(std::get<QDateTime>(m_v));
    case VarType::String: return QVariant(std::get<QString>(m_v));
    case VarType::Boolean: return QVariant(std::get<bool>(m_v));
    case VarType::Object: return {};
    }
    return {};
}

Variant Variant::deQVariant(const QVariant& v)
{
    // Must come before isNull, which is also true for an invalid QVariant and would turn Empty
    // into Null.
    if (!v.isValid())
        return {};
    if (v.isNull())
        return null();
    switch (v.typeId()) {
    case QMetaType::Bool: return Variant(v.toBool());
    case QMetaType::Int: return Variant(static_cast<int32_t>(v.toInt()));
    case QMetaType::Short: return Variant(static_cast<int16_t>(v.toInt()));
    case QMetaType::UChar: return Variant(static_cast<uint8_t>(v.toUInt()));
    case QMetaType::Float: return Variant(v.toFloat());
    case QMetaType::Double: return Variant(v.toDouble());
    case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong: {
        const qint64 n = v.toLongLong();
        // Wider integers become Long when they fit: 2147483647 does, while 2147483648 becomes a
        // Double.
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            return Variant(static_cast<int32_t>(n));
        return Variant(static_cast<double>(n));
    }
    case QMetaType::QDateTime: return Variant(v.toDateTime());
    case QMetaType::QDate: return Variant(Data::civil(v.toDate()));
    // Placed on the zero date, as lerData does, so that paraString shows the time alone.
    case QMetaType::QTime: return Variant(Data::civil(Data::zero().date(), v.toTime()));
    default: return Variant(v.toString());
    }
}
