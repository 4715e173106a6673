/*
 * Sets the command time-out once m_conexao is built and puts 120 back on both ways out; when the
 * close in fechar() raises, the destructor still restores it.
 */
#include "ColcheteDoGerenciador.h"

#include "Connection.h"
#include "VOSistema.h"

namespace {
constexpr int TempoDeComando = 240;
constexpr int TempoPadrao = 120;
}  // namespace

ColcheteDoGerenciador::ColcheteDoGerenciador(VOSistema& sistema, const QString& rotulo)
    : m_sistema(sistema), m_conexao(sistema, rotulo)
{
    m_sistema.ConnectionDb().setCommandTimeout(TempoDeComando);
}

ColcheteDoGerenciador::~ColcheteDoGerenciador()
{
    restaurarTempo();
}

void ColcheteDoGerenciador::fechar()
{
    m_conexao.fechar();
    restaurarTempo();
}

void ColcheteDoGerenciador::restaurarTempo()
{
    m_sistema.ConnectionDb().setCommandTimeout(TempoPadrao);
}
