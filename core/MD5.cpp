#include "MD5.h"

#include "Cp1252.h"
#include "Erro.h"

#include <QCryptographicHash>

namespace {

// Upper case one character at a time, so the text keeps its length; a
// character whose capital the code page cannot hold ('ß', 'µ') stays as it
// is, as the Windows upper-casing left it.
QString maiusculas(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r) {
        const QChar maiuscula = c.toUpper();
        if (Cp1252::contem(maiuscula))
            c = maiuscula;
    }
    return r;
}

// A byte below 16 as "0" and one upper-case digit, any other as two
// lower-case digits: the stored digests were made this way.
QString hexadecimalMisto(const QByteArray& digest)
{
    QString texto;
    for (const char b : digest) {
        const auto u = static_cast<unsigned char>(b);
        texto += u < 16 ? u'0' + QString::number(u, 16).toUpper() : QString::number(u, 16);
    }
    return texto;
}

}  // namespace

QString MD5::ObterMd5deTexto(QString& texto)
{
    return relancarComFonte("Md5", "", [&] {
        texto = maiusculas(texto);
        return hexadecimalMisto(QCryptographicHash::hash(Cp1252::codificar(texto), QCryptographicHash::Md5));
    });
}
