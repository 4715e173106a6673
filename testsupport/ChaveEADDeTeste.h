#pragma once

#include <QByteArray>
#include <QString>

namespace teste {

// An RSA-1024 key made for one test: its PEM texts and its numbers in
// hexadecimal (256 digits each), installed in a program folder as the
// settings name it.
class ChaveEADDeTeste {
public:
    ChaveEADDeTeste();
    // The key of that private PEM text, made elsewhere.
    explicit ChaveEADDeTeste(QByteArray pem);

    // The private key into "chave-ead.pem" of the folder, mode 0600, named
    // by section "EAD" of its Vexo.ini.
    void configurar(const QString& pastaPrograma) const;
    // The folder's settings name a key file that does not exist.
    static void semChave(const QString& pastaPrograma);

    // Whether the file ends in an EAD line that signs the bytes before it
    // under this key's public exponent.
    bool confere(const QByteArray& arquivo) const;
    // The signature's 256 digits as the padding written by hand and the
    // private exponent raised with BN_mod_exp give them.
    QByteArray assinaturaAMao(const QByteArray& conteudo) const;

    QByteArray pemPrivado;
    QByteArray pemPublico;
    QString modulo;
    QString expoentePrivado;
    QString expoentePublico;
};

}  // namespace teste
