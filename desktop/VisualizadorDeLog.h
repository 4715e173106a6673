#pragma once

#include <QString>
#include <functional>

class QPlainTextEdit;
class QUrl;
class QWidget;

namespace VisualizadorDeLog {

// The day's log in a read-only text window of the program's own, shown
// without waiting: the file's cp1252 decoded, every CR, LF or CR LF a line
// end. A day without errors (no file yet, or an empty one) shows a line
// that says so, under the file's name.
QPlainTextEdit* mostrar(const QString& caminho, QWidget* dono = nullptr);

// Hands a file (the help file) to the desktop's default viewer; whether one
// opened it.
bool abrir(const QString& caminho);

// What hands a file to the viewer: QDesktopServices::openUrl unless
// replaced (tests); returns the one it replaces.
using Abridor = std::function<bool(const QUrl&)>;
Abridor instalar(Abridor abridor);

}  // namespace VisualizadorDeLog
