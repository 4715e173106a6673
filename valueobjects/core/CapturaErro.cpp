#include "CapturaErro.h"

void ModuloErro::CapturaErro(const QString& texto)
{
    m_salvo = Erro::atual();
    if (!texto.isEmpty())
        m_salvo.setDescricao(m_salvo.descricao() + QLatin1Char(' ') + texto);
}

void ModuloErro::LancaErro(const QString& texto) const
{
    Erro e = m_salvo;
    e.acrescentarFonte(texto);
    throw e;
}

ModuloErro& errosCambrel()
{
    static thread_local ModuloErro modulo;
    return modulo;
}
