#include "TransacaoAberta.h"
#include "VOSistema.h"

TransacaoAberta::TransacaoAberta(VOSistema& sistema, QString rotulo)
    : m_sistema(sistema), m_rotulo(std::move(rotulo))
{
    m_sistema.IniciarTransacao(m_rotulo);
}

TransacaoAberta::~TransacaoAberta()
{
    if (m_gravada)
        return;
    try {
        m_sistema.CancelarTransacao(m_rotulo);
    } catch (...) {
        // leaving a scope, possibly on another failure: nowhere to report it
    }
}

void TransacaoAberta::gravar()
{
    m_sistema.GravarTransacao(m_rotulo);
    m_gravada = true;
}
