#include "Cp1252.h"

#include "Erro.h"

#include <QStringDecoder>
#include <array>
#include <optional>

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The five bytes
// the code page leaves undefined stand for the C1 control of the same value,
// as Windows maps them, so every byte survives a round trip.
constexpr std::array<char16_t, 32> faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> byteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (size_t i = 0; i < faixa80.size(); ++i) {
        if (faixa80[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// One byte per UTF-16 unit, so a text keeps its length in bytes (fixed-width
// layouts are measured in characters).
template <class SemByte>
QByteArray codificarCom(QStringView texto, SemByte semByte)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const std::optional<char> b = byteDe(c.unicode());
        bytes.append(b ? *b : semByte());
    }
    return bytes;
}

}  // namespace

namespace Cp1252 {

QByteArray codificar(QStringView texto)
{
    return codificarCom(texto, []() -> char {
        throw Erro::doRuntime(ErroNumero::Overflow);
    });
}

QByteArray codificarComSubstituicao(QStringView texto)
{
    return codificarCom(texto, [] { return '?'; });
}

bool contem(QChar c)
{
    return byteDe(c.unicode()).has_value();
}

QString decodificar(const QByteArray& bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *destino++ = QChar(u >= 0x80 && u < 0xA0 ? faixa80[u - 0x80] : char16_t(u));
    }
    return texto;
}

QString decodificarArquivo(const QByteArray& bytes)
{
    static const QByteArray marca("\xEF\xBB\xBF");
    if (!bytes.startsWith(marca))
        return decodificar(bytes);
    const QByteArray resto = bytes.mid(marca.size());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(resto);
    return utf8.hasError() ? decodificar(resto) : texto;
}

}  // namespace Cp1252
