#include "ConexaoAberta.h"
#include "VOSistema.h"

ConexaoAberta::ConexaoAberta(VOSistema& sistema, QString rotulo)
    : m_sistema(sistema), m_rotulo(std::move(rotulo))
{
    try {
        m_sistema.AbrirConexao(m_rotulo);
    } catch (...) {
        try {
            m_sistema.FecharConexao(m_rotulo);
        } catch (...) {
            // the open's failure is the one that matters
        }
        throw;
    }
}

ConexaoAberta::~ConexaoAberta()
{
    if (m_fechada)
        return;
    try {
        m_sistema.FecharConexao(m_rotulo);
    } catch (...) {
        // leaving a scope, possibly on another failure: nowhere to report it
    }
}

void ConexaoAberta::fechar()
{
    m_fechada = true;
    m_sistema.FecharConexao(m_rotulo);
}
