#pragma once

#include <QString>

// What heads the boxes the libraries raise on their own, such as an error's:
// the running program's title ("Vexo" until the program gives its own),
// never a library's name, which the user cannot place.
namespace TituloDoPrograma {

void definir(const QString& titulo);
QString atual();

}  // namespace TituloDoPrograma
