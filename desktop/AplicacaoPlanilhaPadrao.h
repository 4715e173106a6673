#pragma once

#include "AplicacaoPlanilha.h"

#include <functional>

class QUrl;

// The spreadsheet application of this desktop: the workbook is saved as a
// new .xlsx in the temporary folder and opened with the application the
// desktop opens such files with, where the user keeps, saves or prints it.
// The file stays behind for that application; one that cannot be opened is
// removed and raises 429, as a missing application does.
class AplicacaoPlanilhaPadrao : public AplicacaoPlanilha {
public:
    // Opens a local file in the desktop's application; false when none did.
    using Abridor = std::function<bool(const QUrl&)>;

    AplicacaoPlanilhaPadrao();
    explicit AplicacaoPlanilhaPadrao(Abridor abrir);

    void mostrar(const PastaDeTrabalho& pasta) override;

private:
    Abridor m_abrir;
};
