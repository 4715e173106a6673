#pragma once

#include <QByteArray>
#include <QString>

// A private key kept in a PEM file of its own that only its owner may read:
// the file has mode 0600 before any byte of the key reaches it, and a file
// its group or others hold any right on is not read.
class ArquivoDeChavePrivada {
public:
    // A new RSA key of `bits` bits as unencrypted PEM text.
    static QByteArray gerarRSA(int bits);
    // Puts the text in place of the file, whole, with mode 0600; false when
    // it cannot, the file then as it was.
    static bool gravar(const QString& caminho, const QByteArray& pem);
    // The file's bytes copied, whole and with mode 0600, to the first free
    // "<name>.anterior-N.<ending>" beside it (chave-ead.anterior-1.pem), so
    // that a key about to be replaced is never lost; the copy's path, empty
    // when the file could not be read or the copy written.
    static QString guardarAParte(const QString& caminho);
    // The file's text; empty, with the reason in `motivo`, when it cannot be
    // read or others may reach it.
    static QByteArray ler(const QString& caminho, QString& motivo);
};
