#pragma once

#include "ModuleVarnelo.h"

#include <QStringList>
#include <memory>

class Principal;
class Senha;

// The back office as it runs: the start, then the login and the main
// window, each reaching the other. The login hands over to the main window;
// the main window's change of user shows the login again with its count of
// tries at 0; "&Sair", the third wrong password or closing either window
// ends the event loop. The windows live as long as this, and are hidden
// whole before they go.
class ProgramaVarnelo {
public:
    ProgramaVarnelo();
    ~ProgramaVarnelo();
    ProgramaVarnelo(const ProgramaVarnelo&) = delete;
    ProgramaVarnelo& operator=(const ProgramaVarnelo&) = delete;

    ModuleVarnelo::Resultado Main(const QStringList& argumentos);
    // The start and then the event loop: the process's exit code.
    int executar(const QStringList& argumentos);

    Principal* principal() const { return m_principal.get(); }
    Senha* login() const { return m_login.get(); }

private:
    void abrirLogin();

    std::unique_ptr<Principal> m_principal;
    std::unique_ptr<Senha> m_login;
};
