#pragma once

#include <QString>

// Digest of a text as the stored password digests were made.
class MD5 {
public:
    // Upper-cases the caller's text in place, digests its Windows-1252 bytes and
    // renders the digest in the mixed case the stored digests use (a byte
    // below 16 as "0" and one upper-case digit, any other as two lower-case
    // digits). A character outside the code page raises overflow (6) with
    // " -> Md5., " appended to its source.
    static QString ObterMd5deTexto(QString& texto);
};
