#pragma once

#include <QString>

class VOSistema;

// The bracket of an operation's database work: AbrirConexao with the
// operation's label on entry, FecharConexao with the same label on leaving.
// The owner rule decides what each call really does, so a nested bracket
// shares the connection and closes nothing it did not open.
class ConexaoAberta {
public:
    // When the open fails the close still runs under the label, as the
    // operation's error handler did, and the failure goes on.
    ConexaoAberta(VOSistema& sistema, QString rotulo);
    // Closes quietly if fechar() did not: a failure of the close is lost.
    ~ConexaoAberta();
    ConexaoAberta(const ConexaoAberta&) = delete;
    ConexaoAberta& operator=(const ConexaoAberta&) = delete;

    // The normal end: a failure of the close is raised.
    void fechar();

private:
    VOSistema& m_sistema;
    QString m_rotulo;
    bool m_fechada = false;
};
