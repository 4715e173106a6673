/*
 * Keeps a wall-clock time and an elapsed count that sleeps and the test move together, while
 * setting the clock moves only the first.
 */
#include "RelogioFalso.h"

#include "Erro.h"

RelogioFalso::RelogioFalso(const QDateTime& inicio)
    : m_agora(Data::civil(inicio)), m_decorrido(m_agora.time().msec()), m_anterior(Relogio::instalar(this))
{
}

RelogioFalso::~RelogioFalso()
{
    Relogio::instalar(m_anterior);
}

void RelogioFalso::definir(const QDateTime& momento)
{
    const QDateTime novo = Data::civil(momento);
    // Taken before m_agora changes; an earlier moment takes the count back.
    m_decorrido += m_agora.msecsTo(novo);
    m_agora = novo;
}

void RelogioFalso::avancar(qint64 ms)
{
    m_agora = m_agora.addMSecs(ms);
    m_decorrido += ms;
}

void RelogioFalso::dormir(int ms)
{
    m_sonos.push_back(ms);
    avancar(ms);
}

void RelogioFalso::cederInterface()
{
    ++m_cedeu;
    if (aoCeder)
        aoCeder();
}

void RelogioFalso::acertarComputador(const QDateTime& momento)
{
    if (recusarAcerto)
        throw Erro::doRuntime(ErroNumero::PermissaoNegada);
    // m_decorrido stays put: setting the clock is not time passing.
    m_agora = Data::civil(momento);
}
