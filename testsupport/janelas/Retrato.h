#pragma once

class QString;
class QWidget;

namespace teste {

// The window holding the widget as its user sees it, for looking at: saved
// as <nome>.png in the folder VEXO_TELAS names (nothing without it). On a
// real X server the window manager's frame comes with it.
void fotografar(QWidget& tela, const QString& nome);

}  // namespace teste
