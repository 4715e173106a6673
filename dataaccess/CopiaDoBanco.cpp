#include "CopiaDoBanco.h"
#include "ClienteDoPostgreSQL.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ParametrosConexao.h"
#include "SistemaDeArquivos.h"
#include "VOSistema.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <limits>

namespace {

constexpr int portaPadrao = 5432;
constexpr int maiorEspera = std::numeric_limits<int>::max() / 1000;  // seconds

// A libpq value between single quotes, its quotes and backslashes escaped.
QString valorLibpq(QString valor)
{
    valor.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + valor + QLatin1Char('\'');
}

QString conexaoLibpq(const db::ParametrosConexao& p, int connectTimeout)
{
    const QString host = p.host().isEmpty() ? QStringLiteral("localhost") : p.host();
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 connect_timeout=%5")
        .arg(valorLibpq(host), QString::number(p.porta(portaPadrao)), valorLibpq(p.initialCatalog()),
             valorLibpq(p.userId()), QString::number(connectTimeout));
}

[[noreturn]] void falhaDoCliente(const QString& nome, const QString& motivo)
{
    throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("%1: %2").arg(nome, motivo.trimmed()),
               QStringLiteral("CopiaDoBanco"));
}

void copiar(db::Connection& conexao, const QString& destino)
{
    if (conexao.motor() == db::Motor::SQLite) {
        conexao.Execute(QStringLiteral("VACUUM INTO ") + DialetoSql::de(db::Motor::SQLite).text(destino));
        return;
    }
    CopiaDoBanco::executarClientePostgreSQL(
        QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file=") + destino}, conexao);
}

}  // namespace

namespace CopiaDoBanco {

void conferir(VOSistema& sistema)
{
    db::Connection& conexao = sistema.ConnectionDb();
    if (conexao.motor() == db::Motor::PostgreSQL)
        ClienteDoPostgreSQL::programa(QStringLiteral("pg_dump"), ClienteDoPostgreSQL::versaoDoServidor(conexao));
}

void gravar(VOSistema& sistema, const QString& arquivo)
{
    const QString parcial = arquivo + QStringLiteral(".tmp");
    if (SistemaDeArquivos::arquivoExiste(parcial))  // left by an interrupted run
        SistemaDeArquivos::apagarArquivo(parcial, true);
    try {
        copiar(sistema.ConnectionDb(), parcial);
    } catch (...) {
        QFile::remove(parcial);
        throw;
    }
    SistemaDeArquivos::substituirArquivo(parcial, arquivo);
}

void executarClientePostgreSQL(const QString& nome, const QStringList& argumentos, db::Connection& conexao)
{
    const QString caminho = ClienteDoPostgreSQL::programa(nome, ClienteDoPostgreSQL::versaoDoServidor(conexao));
    const db::ParametrosConexao parametros = db::ParametrosConexao::ler(conexao.ConnectionString());
    const int segundos = conexao.CommandTimeout();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    if (!parametros.password().isEmpty())
        ambiente.insert(QStringLiteral("PGPASSWORD"), parametros.password());
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProgram(caminho);
    const QString dbname = QStringLiteral("--dbname=") + conexaoLibpq(parametros, conexao.ConnectionTimeout());
    processo.setArguments(argumentos + QStringList{QStringLiteral("--no-password"), dbname});
    processo.start();
    if (!processo.waitForStarted())
        falhaDoCliente(nome, processo.errorString());
    if (!processo.waitForFinished(segundos > 0 ? std::min(segundos, maiorEspera) * 1000 : -1)) {
        processo.kill();
        processo.waitForFinished();
        falhaDoCliente(nome, QStringLiteral("tempo esgotado após %1 segundos").arg(segundos));
    }
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        falhaDoCliente(nome, QString::fromLocal8Bit(processo.readAllStandardError()));
}

}  // namespace CopiaDoBanco
