#include "SessaoPostgreSQL.h"
#include "Connection.h"
#include "Esquema.h"
#include "InstrucaoPostgreSQL.h"
#include "MapaErros.h"
#include "ParametrosConexao.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QTimeZone>
#include <libpq-fe.h>
#include <limits>

namespace db {

namespace {

const QString fonteAbrir = QStringLiteral("Connection.Open");
constexpr int portaPadrao = 5432;

QString deslocamentoLocal()
{
    const int segundos = QDateTime::currentDateTime().offsetFromUtc();
    const int minutos = qAbs(segundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(segundos < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutos / 60, 2, 10, QLatin1Char('0'))
        .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

SessaoPostgreSQL::SessaoPostgreSQL() : Sessao(Motor::PostgreSQL), m_ligacao("QPSQL")
{
}

std::unique_ptr<Instrucao> SessaoPostgreSQL::novaInstrucao(const QString& sql, bool guardada)
{
    return std::make_unique<InstrucaoPostgreSQL>(m_ligacao.banco(), sql, guardada);
}

void SessaoPostgreSQL::abrirBanco(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout)
{
    const QString host = parametros.host().isEmpty() ? QStringLiteral("localhost") : parametros.host();
    const int porta = parametros.porta(portaPadrao);
    const QString servidor = QStringLiteral("%1:%2").arg(host).arg(porta);
    const QString oQue = QStringLiteral("Não foi possível conectar ao servidor PostgreSQL %1 (banco \"%2\", usuário \"%3\")")
                             .arg(servidor, parametros.initialCatalog(), parametros.userId());
    if (porta == 0)
        throw Erro(ErroNumero::FalhaGenerica,
                   oQue + QStringLiteral(": porta inválida em Data Source \"%1\".").arg(parametros.dataSource()),
                   fonteAbrir);
    setLocal(QStringLiteral("PostgreSQL %1/%2").arg(servidor, parametros.initialCatalog()));
    QSqlDatabase& banco = m_ligacao.banco();
    if (!banco.isValid())
        throw Erro(ErroAdo::ProvedorNaoEncontrado,
                   QStringLiteral("Provedor não encontrado: o driver %1 do Qt não está instalado.")
                       .arg(banco.driverName()),
                   fonteAbrir);
    banco.setHostName(host);
    banco.setPort(porta);
    banco.setDatabaseName(parametros.initialCatalog());
    banco.setUserName(parametros.userId());
    banco.setPassword(parametros.password());
    // libpq counts at least 2 s; 0 waits without limit, as ADO's did.
    QString opcoes = QStringLiteral("application_name=Vexo");
    if (connectionTimeout > 0)
        opcoes += QStringLiteral(";connect_timeout=%1").arg(connectionTimeout);
    banco.setConnectOptions(opcoes);
    banco.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!banco.open())
        throw MapaErros::daAbertura(banco.lastError(), oQue, fonteAbrir);
    try {
        m_commandTimeout = commandTimeout;
        configurar();
    } catch (const Erro& e) {
        throw Erro(ErroNumero::FalhaGenerica, e.descricao(), fonteAbrir);
    }
}

void SessaoPostgreSQL::configurar()
{
    executarDireto(QStringLiteral("SET client_min_messages TO warning"), fonteAbrir);
    aplicarCommandTimeout(m_commandTimeout);
    ajustarFusoHorario();
}

// LOCALTIMESTAMP must mean the station's clock, as the original's GetDate().
void SessaoPostgreSQL::ajustarFusoHorario()
{
    const QString zona = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    if (!zona.isEmpty()) {
        try {
            executarPreparado(QStringLiteral("SELECT set_config('TimeZone', ?, false)"), {zona}, fonteAbrir);
            return;
        } catch (const Erro&) {
            // A zone the server does not know: the current offset instead.
        }
    }
    executarDireto(QStringLiteral("SET TIME ZONE INTERVAL '%1' HOUR TO MINUTE").arg(deslocamentoLocal()), fonteAbrir);
}

void SessaoPostgreSQL::aplicarCommandTimeout(int segundos)
{
    m_commandTimeout = segundos;
    const qint64 ms = qMin<qint64>(qint64(qMax(segundos, 0)) * 1000, std::numeric_limits<int>::max());
    executarDireto(QStringLiteral("SET statement_timeout = %1").arg(ms),
                   QStringLiteral("Connection.CommandTimeout"));
}

// A rollback also undoes a SET made inside the transaction.
bool SessaoPostgreSQL::motorEmTransacao() const
{
    // Unknown to the driver, it is rolled back: a rollback with none running
    // is only a warning.
    const QVariant alca = m_ligacao.banco().driver()->handle();
    if (qstrcmp(alca.typeName(), "PGconn*") != 0 && qstrcmp(alca.typeName(), "pg_conn*") != 0)
        return true;
    PGconn* const ligacao = *static_cast<PGconn* const*>(alca.constData());
    return !ligacao || PQtransactionStatus(ligacao) != PQTRANS_IDLE;
}

void SessaoPostgreSQL::restaurarAposCancelar()
{
    aplicarCommandTimeout(m_commandTimeout);
}

QString SessaoPostgreSQL::nomeDeColuna(const QString& nome) const
{
    const Esquema* esquema = Esquema::atual();
    return esquema ? esquema->nomeCanonico(nome) : nome;
}

}  // namespace db
