#pragma once

#include <QString>
#include <functional>
#include <memory>

// The small wait window (caption "Mensagem") a task shows while it opens or
// checks something: a large title (LblTitulo, "Aguarde ..." until set) and a
// message (LblMensagem). Shown modeless, repainted after a change, hidden at
// the end; destroying it unloads it; nothing in it is read back. The
// programs install the window's factory; with none installed the task runs
// without a window (headless runs, tests that do not look at it).
class FormularioDialogo {
public:
    using Fabrica = std::function<std::unique_ptr<FormularioDialogo>()>;

    virtual ~FormularioDialogo() = default;

    virtual void setLblTitulo(const QString& Caption) = 0;
    virtual void setLblMensagem(const QString& Caption) = 0;
    virtual void Show() = 0;  // modeless
    virtual void Refresh() = 0;
    virtual void Hide() = 0;

    // Installs the process's factory (an empty one removes it); returns the
    // one it replaces.
    static Fabrica instalar(Fabrica fabrica);
    // A new window from the installed factory, or a face that shows nothing.
    static std::unique_ptr<FormularioDialogo> criar();
};
