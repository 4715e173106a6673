/*
 * Creates a server with a password at construction, while apontar() leaves the settings' own login
 * as it was, so that login is refused.
 */
#include "ServidorQueRecusaOLogin.h"

#include "Enumeracoes.h"
#include "VOSistema.h"

namespace teste {

ServidorQueRecusaOLogin::ServidorQueRecusaOLogin()
{
    m_disponivel = m_servidor.instalado() && m_servidor.criar(QStringLiteral("segredo-do-servidor"));
}

void ServidorQueRecusaOLogin::apontar(VOSistema& vo) const
{
    vo.Cd_BD = BancoDadosSqlServer2000;
    vo.Provider = QStringLiteral("PostgreSQL");
    vo.ServidorBd = servidor();
    vo.ServidorBdPadrao = servidor();
}

}  // namespace teste
