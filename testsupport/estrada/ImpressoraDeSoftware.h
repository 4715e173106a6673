#pragma once

#include "EstadoECF.h"

#include <QString>
#include <QStringList>

namespace teste {

// The station's software fiscal printer seen from the test: its faults set
// with the ecfsim tool, as a technician would, and its state and tape read
// from its folder.
class ImpressoraDeSoftware {
public:
    ImpressoraDeSoftware(QString ecfsim, QString pasta, QString raizDrive);

    // ecfsim's exit code for the command.
    int ecfsim(const QStringList& comando) const;
    // The next call of the function, done, holds the program that made it.
    bool segurarApos(const QString& funcao) const;
    // Whether a program is held now.
    bool segurando() const;

    EstadoECF estado() const;
    QString bobina() const;
    // The calls the printer took, one a line: the printer's date and time,
    // the function, its arguments and the code it returned.
    QStringList jornal() const;

private:
    QString m_ecfsim;
    QString m_pasta;
    QString m_raizDrive;
};

}  // namespace teste
