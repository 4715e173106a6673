#pragma once

#include <QString>

// The EAD signature of a fiscal file: RSA over the MD5 digest of the file's
// bytes (PKCS #1 v1.5), written at the file's end as one line "EAD" followed
// by the signature in 256 upper-case hexadecimal digits. The key comes in two
// parts of 256 hexadecimal digits each: the modulus and the private exponent.
class AssinaturaEAD {
public:
    // The settings' key parts: keys "Ds_ChaveEADModulo" and
    // "Ds_ChaveEADExpoente" of section "EAD" of the program folder's Vexo.ini.
    static QString parteDaChave(const char* chave);

    // Signs the file (a path of this machine) and returns the signature's
    // digits; an empty text, with the file untouched, when the key parts are
    // no key or the file cannot be read or written.
    static QString assinar(const QString& arquivo, const QString& modulo, const QString& expoente);
};
