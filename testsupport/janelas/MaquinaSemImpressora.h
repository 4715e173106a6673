#pragma once

#include "ImpressorasDeTeste.h"

#include <QString>

namespace teste {

class ExecutorModalRoteirizado;

// A machine with no printer while it lives, as a program starting there has
// it: no printer in the catalogue, the documents' printing installed over
// it and Qt's own dialogs in Portuguese. Each document printed then asks
// for its file in the save dialog.
class MaquinaSemImpressora {
public:
    explicit MaquinaSemImpressora(ExecutorModalRoteirizado& modais);
    ~MaquinaSemImpressora();
    MaquinaSemImpressora(const MaquinaSemImpressora&) = delete;
    MaquinaSemImpressora& operator=(const MaquinaSemImpressora&) = delete;

    // The next document's save dialog, checked in Portuguese, answered by a
    // person's keys once it is active: the path typed into its file name and
    // Enter, or Escape when the path is empty.
    void nomear(const QString& caminho);

private:
    ImpressorasDeTeste m_nenhuma{{}};
    ExecutorModalRoteirizado& m_modais;
};

}  // namespace teste
