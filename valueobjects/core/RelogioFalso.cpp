#include "RelogioFalso.h"

#include "Erro.h"

RelogioFalso::RelogioFalso(const QDateTime& inicio)
    : m_agora(Data::civil(inicio)), m_anterior(Relogio::instalar(this))
{
}

RelogioFalso::~RelogioFalso()
{
    Relogio::instalar(m_anterior);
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
    definir(momento);
}
