#include "LoteDeInstrucoes.h"

LoteDeInstrucoes::LoteDeInstrucoes(Envio envio) : m_envio(std::move(envio)) {}

void LoteDeInstrucoes::executar(const QString& sql)
{
    m_instrucoes << sql;
    if (m_instrucoes.size() >= PorTexto)
        enviar();
}

void LoteDeInstrucoes::enviar()
{
    if (m_instrucoes.isEmpty())
        return;
    m_envio(m_instrucoes);
    m_instrucoes.clear();
}
