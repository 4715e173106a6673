#pragma once

#include "EstadoECF.h"

#include <QString>
#include <QStringList>

namespace teste {

// The station's software fiscal printer seen from the test: its faults set
// with the ecfsim tool, as a technician would, and its state, tape and
// journal read from its folder.
class ImpressoraDeSoftware {
public:
    ImpressoraDeSoftware(QString ecfsim, QString pasta, QString raizDrive);

    // ecfsim's exit code for the command; its output in `saida` when given.
    int ecfsim(const QStringList& comando, QString* saida = nullptr) const;
    // The next call of the function, done, holds the program that made it.
    bool segurarApos(const QString& funcao) const;
    // Whether a program is held now.
    bool segurando() const;

    EstadoECF estado() const;
    QString bobina() const;
    // The names of the calls in the journal, in order.
    QStringList chamadas() const;

private:
    QString m_ecfsim;
    QString m_pasta;
    QString m_raizDrive;
};

}  // namespace teste
