/*
 * Creates a server and points the VEXO_PG_* variables that Servidor::doAmbiente reads at it, with
 * an empty password as criar() was given none; without a running server the variables are not
 * touched.
 */
#include "ServidorDaEstacao.h"

#include "BancoDeTeste.h"

namespace teste {

ServidorDaEstacao::ServidorDaEstacao()
{
    if (!emPostgreSQL() || !servidor.instalado())
        return;
    criado = servidor.criar();
    if (!criado)
        return;
    const QString endereco = servidor.servidor();
    const qsizetype doisPontos = endereco.lastIndexOf(QLatin1Char(':'));
    m_host.emplace("VEXO_PG_HOST", endereco.left(doisPontos));
    m_porta.emplace("VEXO_PG_PORT", endereco.mid(doisPontos + 1));
    m_usuario.emplace("VEXO_PG_USER", QStringLiteral("vexo"));
    m_senha.emplace("VEXO_PG_PASSWORD", QString());
}

}  // namespace teste
