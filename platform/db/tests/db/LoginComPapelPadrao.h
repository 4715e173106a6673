#pragma once

#include "BancoDeTeste.h"
#include "Connection.h"
#include "PapelDeTeste.h"

#include <QString>

// A NOINHERIT login whose administrator set it to act as a role of the
// test's own (ALTER ROLE … SET role), the table Valores granted to that role
// alone: a session acting as the login itself cannot write there.
class LoginComPapelPadrao {
public:
    LoginComPapelPadrao(const teste::BancoDeTeste& banco, db::Connection& conexao);
    const QString& login() const { return m_login.nome(); }
    const QString& papel() const { return m_papel.nome(); }

private:
    PapelDeTeste m_papel;
    PapelDeTeste m_login;
};
