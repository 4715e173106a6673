#pragma once

#include <QString>
#include <functional>

class QUrl;

// The error mail of a failed day: a "mailto:" address carrying the subject
// and the body and no recipient, handed to the desktop's mail client, whose
// own window is where the user picks the recipient, changes or drops it.
namespace CorreioDeErro {

// When no client takes it, shows "Não foi encontrado um programa de e-mail
// para enviar o erro." (critical, the program's title) and goes on.
void enviar(const QString& assunto, const QString& corpo);

// What hands the address to the mail client: QDesktopServices::openUrl
// unless replaced (tests); returns the one it replaces.
using Abridor = std::function<bool(const QUrl&)>;
Abridor instalar(Abridor abridor);

}  // namespace CorreioDeErro
