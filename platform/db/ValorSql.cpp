#include "ValorSql.h"
#include "Connection.h"
#include "Data.h"
#include "Erro.h"

#include <QVariant>
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace db {

namespace {

QVariant nulo()
{
    return QVariant(QMetaType::fromType<QString>());
}

// The shortest decimal that reads back as the same float: PostgreSQL's
// single-precision column takes it as that float.
QString textoSingle(float f)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, f);
    return QString::fromLatin1(buffer, r.ptr - buffer);
}

QString textoDouble(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

int digitos(QStringView t, qsizetype inicio, qsizetype n, bool& ok)
{
    int v = 0;
    for (qsizetype i = inicio; i < inicio + n; ++i) {
        const char16_t c = t[i].unicode();
        ok = ok && c >= u'0' && c <= u'9';
        v = v * 10 + (c - u'0');
    }
    return v;
}

void doisDigitos(QChar* p, int v)
{
    p[0] = QChar(u'0' + v / 10);
    p[1] = QChar(u'0' + v % 10);
}

// Numbers come from the engines as numbers or, for NUMERIC on PostgreSQL,
// as text with a point: never as pt-BR text.
Variant numeroLido(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? Variant(d) : Variant(v.toString());
    }
    return Variant::deQVariant(v);
}

Currency moedaLida(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString: {
        bool ok = false;
        const Currency c = Currency::deTextoSql(v.toString(), &ok);
        return ok ? c : Variant(v.toString()).paraCurrency();
    }
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        return Currency::deInteiro(v.toLongLong());
    default:
        return Currency::deDouble(v.toDouble());
    }
}

QDateTime dataLida(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime: return Data::civil(v.toDateTime());
    case QMetaType::QDate: return Data::civil(v.toDate());
    case QMetaType::QTime: return Data::civil(Data::zero().date(), v.toTime());
    case QMetaType::QString: {
        QDateTime d;
        if (ValorSql::lerTextoData(v.toString(), d))
            return d;
        return Variant(v.toString()).paraData();
    }
    default: return numeroLido(v).paraData();
    }
}

Variant livre(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime: case QMetaType::QDate: case QMetaType::QTime:
        return dataLida(v);
    default:
        return Variant::deQVariant(v);
    }
}

// The engines' own kinds read as the commonest subtypes, giving what the
// general rules of lido give them, without their conversions.
std::optional<Variant> lidoDireto(const QVariant& valor, VarType tipoColuna)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
        if (tipoColuna == VarType::Long)
            return Variant(static_cast<int32_t>(*static_cast<const int*>(valor.constData())));
        return std::nullopt;
    case QMetaType::LongLong: {
        const qlonglong n = *static_cast<const qlonglong*>(valor.constData());
        if (tipoColuna == VarType::Long && n >= std::numeric_limits<int32_t>::min()
            && n <= std::numeric_limits<int32_t>::max())
            return Variant(static_cast<int32_t>(n));
        return std::nullopt;
    }
    case QMetaType::Double: {
        const double d = *static_cast<const double*>(valor.constData());
        if (tipoColuna == VarType::Double)
            return Variant(d);
        if (tipoColuna == VarType::Currency)
            return Variant(Currency::deDouble(d));
        return std::nullopt;
    }
    case QMetaType::QString:
        if (tipoColuna == VarType::String)
            return Variant(*static_cast<const QString*>(valor.constData()));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

}  // namespace

QString ValorSql::textoData(const QDateTime& data)
{
    // From the parts, not toString(): a wall-clock time that the local zone
    // skips (a daylight-saving gap) is still a stored value.
    const QDate d = data.date();
    const QTime h = data.time();
    QString t(19, Qt::Uninitialized);
    QChar* p = t.data();
    const int ano = d.year();
    doisDigitos(p, ano / 100);
    doisDigitos(p + 2, ano % 100);
    p[4] = p[7] = QLatin1Char('-');
    doisDigitos(p + 5, d.month());
    doisDigitos(p + 8, d.day());
    p[10] = QLatin1Char(' ');
    doisDigitos(p + 11, h.hour());
    p[13] = p[16] = QLatin1Char(':');
    doisDigitos(p + 14, h.minute());
    doisDigitos(p + 17, h.second());
    return t;
}

bool ValorSql::lerTextoData(QStringView t, QDateTime& data)
{
    return t.size() == 19 && t[4] == u'-' && lerTextoDoMotor(t, data);
}

bool ValorSql::lerTextoDoMotor(QStringView t, QDateTime& data)
{
    bool ok = true;
    QDate dia = Data::zero().date();
    if (t.size() >= 10 && t[4] == u'-') {
        if (t[7] != u'-')
            return false;
        dia = QDate(digitos(t, 0, 4, ok), digitos(t, 5, 2, ok), digitos(t, 8, 2, ok));
        if (t.size() == 10) {
            data = Data::civil(dia);
            return ok && dia.isValid();
        }
        if (t[10] != u' ')
            return false;
        t = t.mid(11);
    }
    if (t.size() < 8 || t[2] != u':' || t[5] != u':')
        return false;
    int ms = 0;
    if (t.size() > 8) {
        const QStringView decimais = t.mid(9);
        if (t[8] != u'.' || decimais.isEmpty()
            || !std::all_of(decimais.begin(), decimais.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        for (qsizetype i = 0; i < 3; ++i)
            ms = ms * 10 + (i < decimais.size() ? decimais[i].digitValue() : 0);
    }
    const QTime hora(digitos(t, 0, 2, ok), digitos(t, 3, 2, ok), digitos(t, 6, 2, ok), ms);
    if (!ok || !dia.isValid() || !hora.isValid())
        return false;
    data = Data::civil(dia, hora);
    return true;
}

QVariant ValorSql::paraGravar(const Variant& valor, VarType tipoColuna, Motor motor)
{
    if (valor.ehNull() || valor.ehEmpty())
        return nulo();
    const bool pg = motor == Motor::PostgreSQL;
    switch (tipoColuna == VarType::Empty || tipoColuna == VarType::Null ? valor.tipo() : tipoColuna) {
    case VarType::Boolean: return QVariant(valor.paraBoolean() ? 1 : 0);
    case VarType::Byte: return QVariant(int(valor.paraByte()));
    case VarType::Integer: return QVariant(int(valor.paraInteger()));
    case VarType::Long: return QVariant(valor.paraLong());
    case VarType::Single: {
        // SQLite keeps the float itself, as PostgreSQL does, not the decimal
        // it was typed as: the engines' sums and differences of stored
        // singles then agree.
        const float f = valor.paraSingle();
        return pg ? QVariant(textoSingle(f)) : QVariant(static_cast<double>(f));
    }
    case VarType::Double: {
        const double d = valor.paraDouble();
        return pg ? QVariant(textoDouble(d)) : QVariant(d);
    }
    case VarType::Currency: {
        const Currency c = valor.paraCurrency();
        return pg ? QVariant(c.paraTextoSql()) : QVariant(c.paraDouble());
    }
    case VarType::Date: return QVariant(textoData(valor.paraData()));
    default: {
        // The drivers bind a null QString as NULL; an empty text is a value.
        const QString texto = valor.paraString();
        return QVariant(texto.isNull() ? QStringLiteral("") : texto);
    }
    }
}

Variant ValorSql::lido(const QVariant& valor, VarType tipoColuna)
{
    try {
        return convertido(valor, tipoColuna);
    } catch (const Erro& e) {
        // SQLite keeps a text its column's affinity could not turn into a
        // number: it comes as stored, for whoever reads it to refuse or pass
        // over, instead of failing the whole query.
        if (e.numero() != ErroNumero::TipoIncompativel && e.numero() != ErroNumero::Overflow)
            throw;
        return Variant(valor.toString());
    }
}

Variant ValorSql::convertido(const QVariant& valor, VarType tipoColuna)
{
    if (!valor.isValid() || valor.isNull())
        return Variant::null();
    if (std::optional<Variant> direto = lidoDireto(valor, tipoColuna))
        return *std::move(direto);
    switch (tipoColuna) {
    case VarType::Boolean:
        return Variant(valor.typeId() == QMetaType::Bool ? valor.toBool() : numeroLido(valor).paraDouble() != 0);
    case VarType::Byte: return Variant(numeroLido(valor).paraByte());
    case VarType::Integer: return Variant(numeroLido(valor).paraInteger());
    case VarType::Long: return Variant(numeroLido(valor).paraLong());
    case VarType::Single: return Variant(static_cast<float>(numeroLido(valor).paraDouble()));
    case VarType::Double: return Variant(numeroLido(valor).paraDouble());
    case VarType::Currency: return Variant(moedaLida(valor));
    case VarType::Date: return Variant(dataLida(valor));
    case VarType::String:
        return Variant(valor.typeId() == QMetaType::QDateTime ? textoData(dataLida(valor)) : valor.toString());
    default: return livre(valor);
    }
}

}  // namespace db
