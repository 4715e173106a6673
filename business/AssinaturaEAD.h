#pragma once

#include <QByteArray>
#include <QString>

// The EAD signature of a fiscal file: RSA PKCS #1 v1.5 over the MD5 digest of
// the file's bytes, written at the file's end as one line "EAD" followed by
// the signature in 256 upper-case hexadecimal digits. The private key, RSA of
// 1024 bits, is a PEM file of its own that only its owner may read, named by
// the setting "Ds_ArquivoChaveEAD" of section "EAD" of the program folder's
// Vexo.ini (a relative name is taken in the program folder).
class AssinaturaEAD {
public:
    static inline const QString ArquivoPadrao = QStringLiteral("chave-ead.pem");

    // The key file the settings name; empty when none is named.
    static QString arquivoDaChave();
    // Writes the PEM key into ArquivoPadrao of the program folder, readable by
    // its owner only, and names it in the folder's Vexo.ini; another key the
    // file held is first kept aside (ArquivoDeChavePrivada::guardarAParte).
    // False when the file cannot be written.
    static bool instalarChave(const QString& pastaPrograma, const QByteArray& pem);
    // The public key, as PEM text, of the private key in the PEM text `pem`
    // read from `origem`; empty, with the reason in `motivo`, when it holds
    // no key that signing takes.
    static QByteArray chavePublica(const QByteArray& pem, const QString& origem, QString& motivo);

    // Signs the file (a path of this machine) and returns the signature's
    // digits; an empty text, with the file untouched, when it cannot: when the
    // key is the cause, `motivo` says why and what to do.
    static QString assinar(const QString& arquivo, QString& motivo);
    // The same signature over bytes whose MD5 digest is `resumo`, for a file
    // still being written; nothing is written.
    static QString assinarResumo(const QByteArray& resumo, QString& motivo);
    // The line that ends a signed file.
    static QByteArray linha(const QString& digitos);
};
