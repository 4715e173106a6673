#pragma once

#include <QString>

class BOSistema;
class BOUsuario;
class VOUsuario;

// What the logins of the back office and of the point of sale do alike with
// the user they look up.
namespace LoginDoUsuario {

// The record takes the password's digest alone: nothing keeps the typed text.
void definirSenha(VOUsuario& vo, const QString& senha);

// The record's user looked up under the label, the connection opened and
// closed around it; a link found dropped (3709, or the connection closed
// under the lookup) is opened again and the lookup run again, at most three
// times. Any other failure is raised.
void consultar(BOSistema& sistema, BOUsuario& usuario, const QString& rotulo);

}  // namespace LoginDoUsuario
