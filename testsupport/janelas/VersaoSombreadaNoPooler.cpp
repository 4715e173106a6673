#include "VersaoSombreadaNoPooler.h"

#include "Erro.h"
#include "ReservaPostgreSQL.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace teste {

VersaoSombreadaNoPooler::VersaoSombreadaNoPooler(const BancoDeTeste& banco) : m_banco(banco)
{
    if (!emPostgreSQL() || !m_banco.disponivel()) {
        m_falha = QStringLiteral("sem o servidor PostgreSQL de teste");
        return;
    }
    try {
        m_banco.executarDeFora(QStringLiteral("CREATE SCHEMA sombra"));
        m_banco.executarDeFora(QStringLiteral("CREATE FUNCTION sombra.version() RETURNS text LANGUAGE sql AS $$ "
                                              "SELECT 'PostgreSQL 7.4.30'::text $$"));
        m_banco.administrar({padraoDoPapel() + QStringLiteral("SET search_path = sombra, pg_catalog, public")});
    } catch (const Erro& e) {
        m_falha = e.descricao();
        return;
    }
    if (!m_pooler.iniciar(m_banco.servidor(), m_banco.usuario(), m_banco.senha()))
        m_falha = m_pooler.relato();
}

VersaoSombreadaNoPooler::~VersaoSombreadaNoPooler()
{
    if (!emPostgreSQL() || !m_banco.disponivel())
        return;
    try {
        db::ReservaPostgreSQL::esvaziar();
        m_banco.administrar({padraoDoPapel() + QStringLiteral("RESET search_path")});
        m_banco.executarDeFora(QStringLiteral("DROP SCHEMA IF EXISTS sombra CASCADE"));
    } catch (...) {
    }
}

QString VersaoSombreadaNoPooler::padraoDoPapel() const
{
    return QStringLiteral("ALTER ROLE %1 IN DATABASE %2 ").arg(m_banco.usuario(), m_banco.nomeBanco());
}

void VersaoSombreadaNoPooler::apontar(VOSistema& vo) const
{
    m_banco.apontar(vo);
    vo.ServidorBd = m_pooler.servidor();
    vo.ServidorBdPadrao = vo.ServidorBd;
}

CaixaMensagemRoteirizada::Caixa VersaoSombreadaNoPooler::aviso() const
{
    return {QStringLiteral("Não foi possível conectar ao servidor PostgreSQL %1 (banco \"%2\", usuário \"%3\"): o "
                           "search_path da sessão (sombra, pg_catalog, public) acha a função sombra.version() antes da "
                           "pg_catalog.version(), e o driver do Qt, que lê por ela a versão do servidor ao abrir, o "
                           "tomou por um servidor anterior ao 8.2, para o qual gravaria cada barra invertida de um "
                           "texto em dobro; um pooler não leva as opções do login, que poriam pg_catalog à frente. O "
                           "administrador do servidor resolve com: ALTER ROLE %3 IN DATABASE %2 SET search_path = "
                           "public, sombra (sem pg_catalog no caminho, o servidor procura nele antes de cada esquema) "
                           "e faz o pooler entrar de novo no servidor, que dá o caminho novo só a uma sessão nova (no "
                           "pgbouncer, RECONNECT no console de administração), ou tira a função do caminho. Nada do "
                           "programa foi enviado ao servidor.")
                .arg(m_pooler.servidor(), m_banco.nomeBanco(), m_banco.usuario()),
            QStringLiteral("Banco de dados recusado"), vbOKOnly, vbCritical};
}

void VersaoSombreadaNoPooler::recusada(CaixaMensagemRoteirizada& caixas, const Partida& partida) const
{
    caixas.esperar(aviso(), vbOK);
    caixas.esperar(partida.pergunta(servidor()), vbNo);
    partida.iniciar();
    EXPECT_EQ(caixas.pendentes(), 0u);
    const QString log = partida.log();
    EXPECT_TRUE(log.contains(aviso().texto)) << log.toStdString();
}

}  // namespace teste
