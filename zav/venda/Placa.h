#pragma once

#include <QString>

// A vehicle's plate as the cashier types it.
class Placa {
public:
    // Three letters and four digits typed together gain their hyphen
    // (ABC1234 becomes ABC-1234); any other text is given back as it is.
    static QString comHifen(const QString& texto);
};
