/*
 * Saves an error in a handler and raises it again with a longer source, through a module kept per
 * thread.
 */
#include "CapturaErro.h"

void ModuloErro::CapturaErro(const QString& texto)
{
    CapturaErro(Erro::atual(), texto);
}

void ModuloErro::CapturaErro(const Erro& erro, const QString& texto)
{
    m_salvo = erro;
    if (!texto.isEmpty())
        m_salvo.setDescricao(m_salvo.descricao() + QLatin1Char(' ') + texto);
}

void ModuloErro::LancaErro(const QString& texto) const
{
    // Extends a copy, so raising twice does not pile up sources.
    Erro e = m_salvo;
    e.acrescentarFonte(texto);
    throw e;
}

ModuloErro& errosCambrel()
{
    static thread_local ModuloErro modulo;
    return modulo;
}
