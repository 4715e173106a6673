#pragma once

#include "RegistroFiscalLido.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

namespace teste {

// Reads the lines of the state's Sintegra and GAM files by the records'
// published layouts, written here on their own so that a test never reads a
// line with the code that wrote it. A line is refused (std::invalid_argument,
// the record and the field named) when its type is unknown, its length is
// not its record's, or a field breaks its kind: a non-digit in a digits
// field, an impossible date, a constant that differs.
class LeitorDeRegistrosFiscais {
public:
    // The record type a line begins with ("50", "60M", "88C", ...).
    static QString tipoDaLinha(const QString& linha);
    // The fields of a record type, in line order; throws for an unknown type.
    static const QVector<CampoDeLeiaute>& leiaute(const QString& tipo);
    static int comprimento(const QString& tipo);

    static RegistroFiscalLido ler(const QString& linha);
    // A builder's text: lines joined by CR LF, none before the first nor
    // after the last, no empty line; an empty text holds no line.
    static QList<RegistroFiscalLido> lerTexto(const QString& texto);

    enum class Arquivo { Sintegra, Gam };
    // A whole file's bytes: Windows-1252, CR LF after every line, the
    // records in the file's order, and record 90's totals equal to the
    // lines of each type (type 60 the sum of its five, 99 all lines, a type
    // without lines left out).
    static QList<RegistroFiscalLido> lerArquivo(const QByteArray& bytes, Arquivo arquivo);
    // Record 90's pairs of type and count, in order, the last one 99.
    static QList<QPair<QString, int64_t>> totaisDoRegistro90(const RegistroFiscalLido& registro);
};

}  // namespace teste
