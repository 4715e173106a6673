#pragma once

#include <QString>
#include <functional>

class QUrl;

// Opens a log file in the desktop's default viewer, without waiting for it.
namespace VisualizadorDeLog {

// When no viewer opens it, shows "Nao foi encontrado o arquivo NOTEPAD.EXE
// para mostrar o log." (critical, "Erro localizacao NOTEPAD.EXE"). A file
// that does not exist yet is handed over all the same.
void mostrar(const QString& caminho);
// Hands the file to the viewer; whether one opened it.
bool abrir(const QString& caminho);

// What hands a file to the viewer: QDesktopServices::openUrl unless
// replaced (tests); returns the one it replaces.
using Abridor = std::function<bool(const QUrl&)>;
Abridor instalar(Abridor abridor);

}  // namespace VisualizadorDeLog
