/*
 * The role is made before the login, whose options name it, so m_papel has to stay declared ahead
 * of m_login.
 */
#include "LoginComPapelPadrao.h"

namespace {

// An empty password drops the whole clause, leaving the login's options to end at the role's name.
QString senhaDe(const teste::BancoDeTeste& banco)
{
    return banco.senha().isEmpty() ? QString() : QStringLiteral(" PASSWORD '%1'").arg(banco.senha());
}

}  // namespace

LoginComPapelPadrao::LoginComPapelPadrao(const teste::BancoDeTeste& banco, db::Connection& conexao)
    : m_papel(banco, QStringLiteral("vexo_grupo_"), QString()),
      m_login(banco, QStringLiteral("vexo_do_grupo_"),
              QStringLiteral("LOGIN NOINHERIT IN ROLE %1%2").arg(m_papel.nome(), senhaDe(banco)))
{
    conexao.Execute(QStringLiteral("GRANT ALL ON Valores TO %1").arg(m_papel.nome()));
    banco.administrar({QStringLiteral("ALTER ROLE %1 SET role = %2").arg(m_login.nome(), m_papel.nome())});
}
