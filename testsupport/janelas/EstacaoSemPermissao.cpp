/*
 * Builds on the test PostgreSQL server a station that the case's login is refused, and checks how
 * a program's start reports it. The constructor goes from roles to station to the case's last
 * statements, and keeps the text of an Erro in m_falha instead of throwing it, so a test reads
 * falha() before anything else. m_nomes and m_caso feed the set-up, the expected box, the commands
 * and the clean-up, which keeps all four on the same names. conferenciaFalha() runs resolver() and
 * so changes the database: on one object, recusada() has to come first.
 */
#include "EstacaoSemPermissao.h"

#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <atomic>
#include <gtest/gtest.h>

namespace teste {

namespace {

// Shared by the roles of the case: papeis() receives it, and both the owner's connection and
// apontar() log in with it.
const QString SenhaDoPapel = QStringLiteral("sem-permissao");

void executar(db::Connection& conexao, const QStringList& comandos)
{
    for (const QString& c : comandos) conexao.Execute(c);
}

}  // namespace

// The case is held by reference and read again in the destructor, so it must outlive this object.
EstacaoSemPermissao::EstacaoSemPermissao(const LoginSemAcesso& caso) : m_caso(caso)
{
    // Roles belong to the whole server, not to one database, so the process id and this counter
    // keep stations apart: the second one of process 4321 gets vexo_sem_permissao_4321_2.
    static std::atomic<int> feitos{0};
    const int n = ++feitos;
    const qint64 pid = QCoreApplication::applicationPid();
    if (!emPostgreSQL() || !m_banco.disponivel()) {
        m_falha = QStringLiteral("sem o servidor PostgreSQL de teste");
        return;
    }
    // Filled before the first statement runs, so the destructor has names to drop even when the
    // set-up stops halfway. The case may answer the proposed owner's name with the administrator's
    // own.
    m_nomes = {QStringLiteral("vexo_sem_permissao_%1_%2").arg(pid).arg(n),
               m_caso.nomeDoDono(QStringLiteral("vexo_dono_%1_%2").arg(pid).arg(n), m_banco.usuario()),
               m_banco.nomeBanco(), m_banco.usuario()};
    try {
        m_banco.administrar(m_caso.papeis(m_nomes, SenhaDoPapel));
        db::Connection admin;
        admin.setConnectionString(m_banco.stringConexao());
        admin.Open();
        executar(admin, m_caso.antesDaEstacao(m_nomes));
        VOSistema vo;
        m_banco.apontar(vo);
        // An owner with a role of its own must log in itself, so that the tables it creates belong
        // to it; otherwise the administrator's settings stay.
        if (m_nomes.dono != m_banco.usuario()) {
            vo.Nm_UsuarioBD = m_nomes.dono;
            vo.Ds_SenhaDB = SenhaDoPapel;
        }
        db::Connection doDono;
        doDono.setConnectionString(vo.StringConexao());
        doDono.Open();
        CriadorBanco(Catalogo::padrao()).criar(doDono);
        doDono.fecharDeVez();
        // Waits for the station, so that these statements can name tables that now exist.
        executar(admin, m_caso.depoisDaEstacao(m_nomes));
        admin.fecharDeVez();
    } catch (const Erro& e) {
        m_falha = e.descricao();
    }
}

EstacaoSemPermissao::~EstacaoSemPermissao()
{
    if (!emPostgreSQL() || !m_banco.disponivel())
        return;
    // An exception leaving a destructor would end the test program, so a failed clean-up is
    // dropped here.
    try {
        m_banco.soltarSessoes();
        // The database goes before the roles, because PostgreSQL refuses to drop a role that still
        // owns objects or holds privileges in it.
        m_banco.administrar(QStringList{QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_banco.nomeBanco())}
                            + m_caso.remocao(m_nomes));
    } catch (...) {
    }
}

void EstacaoSemPermissao::apontar(VOSistema& vo) const
{
    m_banco.apontar(vo);
    vo.ServidorBdPadrao = vo.ServidorBd;
    // Set after m_banco.apontar(), so that the login's name and password are the ones that stay.
    vo.Nm_UsuarioBD = m_nomes.login;
    vo.Ds_SenhaDB = SenhaDoPapel;
}

CaixaMensagemRoteirizada::Caixa EstacaoSemPermissao::aviso() const
{
    const QString comandos = LoginSemAcesso::comNomes(m_caso.comandos.join(QLatin1String("\r\n")), m_nomes);
    // One arg() call with all the values replaces them in a single pass, so a "%1" inside a name
    // or command is not expanded again.
    QString texto = QStringLiteral("O banco de dados \"%1\" do servidor \"%2\" tem a estação no esquema %3, mas o "
                                   "usuário \"%4\" %5.\r\nO administrador do servidor resolve com %6:\r\n%7")
                        .arg(m_banco.nomeBanco(), m_banco.servidor(), m_caso.esquema, m_nomes.login,
                             LoginSemAcesso::comNomes(m_caso.falta, m_nomes),
                             m_caso.comandos.size() == 1 ? QStringLiteral("o comando") : QStringLiteral("os comandos"),
                             comandos);
    if (!m_caso.nota.isEmpty())
        texto += QStringLiteral("\r\n") + LoginSemAcesso::comNomes(m_caso.nota, m_nomes);
    return {texto, QStringLiteral("Banco de dados sem permissão"), vbOKOnly, vbCritical};
}

void EstacaoSemPermissao::resolver() const
{
    m_banco.soltarSessoes();
    // The same commands, with the same names filled in, that aviso() prints: the test proves the
    // advice shown, not a copy of it.
    for (const QString& c : m_caso.comandos) m_banco.executarDeFora(LoginSemAcesso::comNomes(c, m_nomes));
}

int EstacaoSemPermissao::relacoes() const
{
    db::Connection admin;
    admin.setConnectionString(m_banco.stringConexao());
    admin.Open();
    db::Recordset rs;
    // pg_class lists indexes, sequences and views besides tables, so one new table with a primary
    // key raises the count by 2. Rows written to an existing table do not change it.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS Qt_Relacoes FROM pg_class c JOIN pg_namespace n ON n.oid = "
                           "c.relnamespace WHERE n.nspname NOT IN ('pg_catalog', 'information_schema') AND "
                           "n.nspname NOT LIKE 'pg_toast%'"),
            &admin, db::adOpenStatic, db::adLockReadOnly);
    const int n = rs.valor(QStringLiteral("Qt_Relacoes")).paraLong();
    rs.Close();
    admin.fecharDeVez();
    return n;
}

void EstacaoSemPermissao::conferenciaFalha(CaixaMensagemRoteirizada& caixas, const Partida& partida) const
{
    resolver();
    // Comes after resolver(), so that the missing grant of the case is no longer what stops the
    // start.
    m_banco.executarDeFora(QStringLiteral("REVOKE SELECT ON pg_catalog.pg_namespace FROM PUBLIC"));
    const int antes = relacoes();
    partida.apontarNa(*this);
    const CaixaMensagemRoteirizada::Caixa caixa{
        QStringLiteral("O banco de dados \"%1\" do servidor \"%2\" abriu, mas a leitura que confere se ele tem a "
                       "estação e se o usuário \"%3\" pode usá-la falhou; o programa não usa esse banco, e nada foi "
                       "gravado nele. O motivo que o banco deu ficou no log de erros do programa.")
            .arg(m_banco.nomeBanco(), m_banco.servidor(), m_nomes.login),
        QStringLiteral("Banco de dados recusado"), vbOKOnly, vbCritical};
    // Both boxes are queued before the start, in the order it shows them.
    caixas.esperar(caixa, vbOK);
    caixas.esperar(partida.pergunta(servidor()), vbNo);
    partida.iniciar();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(relacoes(), antes);
    const QString log = partida.log();
    EXPECT_TRUE(log.contains(caixa.texto)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("permission denied for table pg_namespace"))) << log.toStdString();
}

void EstacaoSemPermissao::recusada(CaixaMensagemRoteirizada& caixas, const Partida& partida) const
{
    const int antes = relacoes();
    partida.apontarNa(*this);
    caixas.esperar(aviso(), vbOK);
    caixas.esperar(partida.pergunta(servidor()), vbNo);
    partida.iniciar();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(relacoes(), antes);
    const QString log = partida.log();
    EXPECT_TRUE(log.contains(aviso().texto)) << log.toStdString();
}

}  // namespace teste
