#pragma once

#include <QString>

class VOSistema;

// An operation's transaction: IniciarTransacao with the operation's label on
// entry; gravar() commits; leaving the scope without gravar() cancels. The
// owner rule decides what each call does, so a nested bracket joins the
// running transaction and neither commits nor rolls back the owner's work.
class TransacaoAberta {
public:
    TransacaoAberta(VOSistema& sistema, QString rotulo);
    // Cancels when gravar() was not reached; a failure of the rollback is lost.
    ~TransacaoAberta();
    TransacaoAberta(const TransacaoAberta&) = delete;
    TransacaoAberta& operator=(const TransacaoAberta&) = delete;

    void gravar();

private:
    VOSistema& m_sistema;
    QString m_rotulo;
    bool m_gravada = false;
};
