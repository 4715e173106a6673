#pragma once

#include <QStringList>

class QWidget;

namespace teste {

// The shown, uncovered labels of the screen whose text, at the label's font, is wider
// than the label or runs into the next label of its row (less than two
// pixels apart): "name: why". Empty when every caption reads whole.
QStringList textosCortados(const QWidget& tela);
// The shown buttons whose caption, at the button's font, leaves less than
// the style's margin inside the button's frame: "name: text N px in M px".
QStringList botoesCortados(const QWidget& tela);

}  // namespace teste
