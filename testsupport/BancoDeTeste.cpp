#include "BancoDeTeste.h"
#include "Connection.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "ParametrosConexao.h"
#include "ReservaPostgreSQL.h"
#include "ReservaSQLite.h"
#include "SessoesDoServidor.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <stdexcept>

namespace teste {

namespace {

QString ambiente(const char* nome, const QString& padrao = {})
{
    const QString v = qEnvironmentVariable(nome);
    return v.isEmpty() ? padrao : v;
}

QString servidorDeTeste()
{
    return ambiente("VEXO_PG_HOST", QStringLiteral("127.0.0.1")) + QLatin1Char(':') + ambiente("VEXO_PG_PORT");
}

QString usuarioDeTeste()
{
    return ambiente("VEXO_PG_USER", QStringLiteral("vexo"));
}

QString nomeUnico()
{
    static std::atomic<int> contador{0};
    return QStringLiteral("vexo_teste_%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador);
}

QString stringPostgreSQL(const QString& servidor, const QString& banco, const QString& usuario, const QString& senha)
{
    using db::ParametrosConexao;
    return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4;")
        .arg(ParametrosConexao::citar(servidor), ParametrosConexao::citar(banco), ParametrosConexao::citar(usuario),
             ParametrosConexao::citar(senha));
}

// Works on a connection to the server's maintenance database.
void naManutencao(const QString& servidor, const QString& usuario, const QString& senha,
                  const std::function<void(db::Connection&)>& trabalho)
{
    db::Connection c;
    c.setConnectionString(stringPostgreSQL(servidor, QStringLiteral("postgres"), usuario, senha));
    c.Open();
    trabalho(c);
    c.Close();
}

// Runs statements on the server's maintenance database.
void executarNaManutencao(const QString& servidor, const QString& usuario, const QString& senha,
                          const QStringList& comandos)
{
    naManutencao(servidor, usuario, senha, [&](db::Connection& c) {
        for (const QString& sql : comandos)
            c.Execute(sql);
    });
}

}  // namespace

bool emPostgreSQL()
{
    return qEnvironmentVariable("VEXO_TEST_BD").compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0;
}

db::Motor motorEmTeste()
{
    return emPostgreSQL() ? db::Motor::PostgreSQL : db::Motor::SQLite;
}

int versaoDoPostgreSQL()
{
    int versao = 0;
    naManutencao(servidorDeTeste(), usuarioDeTeste(), ambiente("VEXO_PG_PASSWORD"),
                 [&](db::Connection& c) { versao = versaoDoServidor(c); });
    return versao;
}

BancoDeTeste::BancoDeTeste()
{
    if (!emPostgreSQL()) {
        QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/vexo-teste-XXXXXX"));
        pasta.setAutoRemove(false);
        m_pasta = pasta.path();
        m_servidor = m_pasta + QStringLiteral("/vexo.db");
        m_disponivel = pasta.isValid();
        // As a server's new database is made below: an open never makes one.
        if (m_disponivel)
            db::Connection::criarBancoSQLite(m_servidor);
        return;
    }
    if (ambiente("VEXO_PG_PORT").isEmpty())
        return;
    m_servidor = servidorDeTeste();
    m_usuario = usuarioDeTeste();
    m_senha = ambiente("VEXO_PG_PASSWORD");
    m_nomeBanco = nomeUnico();
    try {
        // A name left by a crashed run of a process with the same id goes first.
        executarNaManutencao(m_servidor, m_usuario, m_senha,
                    {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_nomeBanco),
                     QStringLiteral("CREATE DATABASE %1").arg(m_nomeBanco)});
        m_disponivel = true;
    } catch (const Erro& e) {
        // Thrown, so that no fixture built on it goes on without its database.
        throw std::runtime_error(QStringLiteral("o banco de teste não pôde ser criado no PostgreSQL de teste em %1: %2")
                                     .arg(m_servidor, e.descricao())
                                     .toStdString());
    }
}

BancoDeTeste::~BancoDeTeste()
{
    if (!emPostgreSQL()) {
        // Handles kept for reuse would hold the deleted file open.
        db::ReservaSQLite::esvaziar();
        if (!m_pasta.isEmpty())
            QDir(m_pasta).removeRecursively();
        return;
    }
    if (!m_disponivel)
        return;
    db::ReservaPostgreSQL::esvaziar();
    try {
        executarNaManutencao(m_servidor, m_usuario, m_senha,
                    {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_nomeBanco)});
    } catch (const Erro& e) {
        ADD_FAILURE() << "Banco de teste " << m_nomeBanco.toStdString()
                      << " não foi removido: " << e.descricao().toStdString();
    }
}

int BancoDeTeste::cdBD() const
{
    return emPostgreSQL() ? BancoDadosSqlServer2000 : BancoDadosAcess1997;
}

QString BancoDeTeste::provider() const
{
    return emPostgreSQL() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

QString BancoDeTeste::stringConexao() const
{
    if (emPostgreSQL())
        return stringPostgreSQL(m_servidor, m_nomeBanco, m_usuario, m_senha);
    return QStringLiteral("Provider=SQLite;Data Source=%1;").arg(db::ParametrosConexao::citar(m_servidor));
}

void BancoDeTeste::executarDeFora(const QString& sql) const
{
    db::Connection outra;
    outra.setConnectionString(stringConexao());
    outra.Open();
    outra.Execute(sql);
    outra.Close();
}

void BancoDeTeste::apontar(VOSistema& sistema) const
{
    sistema.Cd_BD = static_cast<CdBancoDadosEnum>(cdBD());
    sistema.Provider = provider();
    sistema.ServidorBd = servidor();
    sistema.Nm_BancoDeDados = nomeBanco();
    sistema.Nm_UsuarioBD = usuario();
    sistema.Ds_SenhaDB = senha();
}

void BancoDeTeste::administrar(const QStringList& comandos) const
{
    executarNaManutencao(m_servidor, m_usuario, m_senha, comandos);
}

void BancoDeTeste::soltarSessoes() const
{
    if (!emPostgreSQL())
        return;
    db::ReservaPostgreSQL::esvaziar();
    // A program's session waits in its own reserve for a few seconds more;
    // one running a statement is left to make the copy fail.
    encerrarSessoes(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = '%1' AND state = 'idle' "
                                   "AND pid <> pg_backend_pid()")
                        .arg(m_nomeBanco));
}

bool BancoDeTeste::encerrarSessoes(const QString& pids) const
{
    bool encerradas = false;
    naManutencao(m_servidor, m_usuario, m_senha,
                 [&](db::Connection& c) { encerradas = teste::encerrarSessoes(c, pids); });
    return encerradas;
}

}  // namespace teste
