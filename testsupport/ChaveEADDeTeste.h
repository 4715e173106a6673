#pragma once

#include <QByteArray>
#include <QString>

namespace teste {

// An RSA-1024 key made for one test, its parts as the settings hold them
// (256 hexadecimal digits each), written into the program folder's Vexo.ini.
class ChaveEADDeTeste {
public:
    ChaveEADDeTeste();

    // Section "EAD" of the ini file in the folder, with these parts.
    static void configurar(const QString& pastaPrograma, const QString& modulo, const QString& expoente);
    void configurar(const QString& pastaPrograma) const { configurar(pastaPrograma, modulo, expoentePrivado); }

    // Whether the file ends in an EAD line that signs the bytes before it
    // under this key's public exponent.
    bool confere(const QByteArray& arquivo) const;

    QString modulo;
    QString expoentePrivado;
    QString expoentePublico;
};

}  // namespace teste
