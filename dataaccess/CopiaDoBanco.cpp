#include "CopiaDoBanco.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "ParametrosConexao.h"
#include "SistemaDeArquivos.h"
#include "VOSistema.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

namespace {

const QString pastaDoServidor = QStringLiteral("/usr/lib/postgresql/15/bin");
constexpr int portaPadrao = 5432;
constexpr int maiorEspera = std::numeric_limits<int>::max() / 1000;  // seconds

QString programa(const QString& nome)
{
    QString caminho = QStandardPaths::findExecutable(nome, {pastaDoServidor});
    if (caminho.isEmpty())
        caminho = QStandardPaths::findExecutable(nome);
    if (caminho.isEmpty())
        throw Erro(ErroNumero::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado: ") + nome,
                   QStringLiteral("CopiaDoBanco"));
    return caminho;
}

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
        QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file=") + destino},
        conexao.ConnectionString(), conexao.ConnectionTimeout(), conexao.CommandTimeout());
}

}  // namespace

namespace CopiaDoBanco {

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

void executarClientePostgreSQL(const QString& nome, const QStringList& argumentos, const QString& stringConexao,
                               int connectTimeout, int segundos)
{
    const db::ParametrosConexao parametros = db::ParametrosConexao::ler(stringConexao);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    if (!parametros.password().isEmpty())
        ambiente.insert(QStringLiteral("PGPASSWORD"), parametros.password());
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProgram(programa(nome));
    processo.setArguments(argumentos
                          + QStringList{QStringLiteral("--no-password"),
                                        QStringLiteral("--dbname=") + conexaoLibpq(parametros, connectTimeout)});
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
