#pragma once

#include "ConexaoAberta.h"

class VOSistema;

// The manager's bracket of a routine's database work: the shared connection
// opened under the routine's label with a command time-out of 240 seconds;
// on leaving, closed under the same label and the time-out back to 120.
class ColcheteDoGerenciador {
public:
    ColcheteDoGerenciador(VOSistema& sistema, const QString& rotulo);
    ~ColcheteDoGerenciador();
    ColcheteDoGerenciador(const ColcheteDoGerenciador&) = delete;
    ColcheteDoGerenciador& operator=(const ColcheteDoGerenciador&) = delete;

    // The normal end: a failure of the close is raised.
    void fechar();

private:
    void restaurarTempo();

    VOSistema& m_sistema;
    ConexaoAberta m_conexao;
};
