#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace teste {

// A throw-away folder made the process's working folder for as long as it
// lives, so that what a relative path would leave behind can be looked at.
class PastaDeTrabalhoTemporaria {
public:
    PastaDeTrabalhoTemporaria();
    ~PastaDeTrabalhoTemporaria();
    PastaDeTrabalhoTemporaria(const PastaDeTrabalhoTemporaria&) = delete;
    PastaDeTrabalhoTemporaria& operator=(const PastaDeTrabalhoTemporaria&) = delete;

    QString caminho() const { return m_pasta.path(); }
    // Every name the folder holds, hidden ones included.
    QStringList nomes() const;

private:
    QTemporaryDir m_pasta;
    QString m_anterior;
};

}  // namespace teste
