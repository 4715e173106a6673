#pragma once

#include <QString>
#include <functional>

class BOSistema;
class BOUsuario;
class TextBox;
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

// A wrong user or password at that try: "Senha invalida, <n> tentativa(s).",
// and from the third on the abort message too; true when the tries are over.
bool senhaInvalida(int tentativas);

// The login's button: leaving ends the program; entering runs the login,
// whose wrong password (0x80040202) empties the password box and puts the
// focus there; neither chosen does nothing.
void pressionarOk(bool sair, bool entrar, const std::function<void()>& terminar, const std::function<void()>& modo,
                  TextBox& senha);

}  // namespace LoginDoUsuario
