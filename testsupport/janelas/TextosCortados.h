#pragma once

#include <QStringList>

class QWidget;

namespace teste {

// The shown, uncovered labels of the screen whose text, at the label's font, is wider
// than the label or runs into the next label of its row (less than two
// pixels apart): "name: why". Empty when every caption reads whole.
QStringList textosCortados(const QWidget& tela);

}  // namespace teste
