#include "LoteDoPasso.h"
#include "QuadroDoPasso.h"

#include "Connection.h"

LoteDoPasso::LoteDoPasso(QuadroDoPasso& passo, Envio envio) : m_passo(passo), m_envio(envio)
{
}

void LoteDoPasso::executar(const QString& sql)
{
    m_instrucoes << sql;
    if (m_instrucoes.size() >= PorTexto)
        enviar();
}

void LoteDoPasso::enviar()
{
    if (m_instrucoes.isEmpty())
        return;
    const auto uma = [this] { m_passo.conexao().executarJuntas(m_instrucoes); };
    if (m_envio == Envio::Retentando)
        m_passo.retentar(uma);
    else
        uma();
    m_instrucoes.clear();
}
