#pragma once

#include <QString>

// Digests of the station's files, as the fiscal reports print them.
class Criptografia {
public:
    // The MD5 of the file's bytes in 32 lower-case hexadecimal digits. A file
    // that cannot be read raises the runtime's error with
    // " -> Criptografia.ObterMd5deArquivo" appended to its source.
    static QString ObterMd5deArquivo(const QString& caminho);
};
