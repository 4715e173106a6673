#pragma once

#include "FabricaDeJanela.h"

#include <QString>

// The small wait window (caption "Mensagem") a task shows while it opens or
// checks something: a large title (LblTitulo, "Aguarde ..." until set) and a
// message (LblMensagem). Shown modeless, repainted after a change, hidden at
// the end; destroying it unloads it; nothing in it is read back. The
// programs install the window's factory; with none installed the task runs
// without a window (headless runs, tests that do not look at it).
class FormularioDialogo : public FabricaDeJanela<FormularioDialogo> {
public:
    virtual ~FormularioDialogo() = default;

    virtual void setLblTitulo(const QString& Caption) = 0;
    virtual void setLblMensagem(const QString& Caption) = 0;
    virtual void Show() = 0;  // modeless
    virtual void Refresh() = 0;
    virtual void Hide() = 0;

    // A new window from the installed factory, or a face that shows nothing.
    static std::unique_ptr<FormularioDialogo> criar();
};
