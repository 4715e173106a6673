#pragma once

#include "Partida.h"

#include <QStringList>
#include <memory>

class Principal;
class Senha;

// The point of sale as it runs: the start, then the login window and the
// main window, each reaching the other. The login hands over to the main
// window; the main window's change of user shows the login again with its
// count of tries at 0; "Sair", the third wrong password, closing either
// window or the system's end of the session ends the event loop. The windows
// live as long as this, and are hidden whole before they go.
class ProgramaZAV {
public:
    ProgramaZAV();
    ~ProgramaZAV();
    ProgramaZAV(const ProgramaZAV&) = delete;
    ProgramaZAV& operator=(const ProgramaZAV&) = delete;

    // The start; with the login open the event loop has the rest.
    Partida::Resultado Main(const QStringList& argumentos);
    // The start and then the event loop: the process's exit code.
    int executar(const QStringList& argumentos);

private:
    void abrirLogin();

    Partida m_partida;
    std::unique_ptr<Principal> m_principal;
    std::unique_ptr<Senha> m_login;
};
