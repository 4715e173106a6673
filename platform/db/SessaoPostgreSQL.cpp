#include "SessaoPostgreSQL.h"
#include "Connection.h"
#include "Esquema.h"
#include "MapaErros.h"
#include "ParametrosConexao.h"
#include "ValorSql.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlResult>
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

bool ehDataOuHora(const QMetaType& tipo)
{
    const int id = tipo.id();
    return id == QMetaType::QDateTime || id == QMetaType::QDate || id == QMetaType::QTime;
}

// The driver's own result of the query, whose row is the current one when it
// fetched row by row, or the whole result otherwise.
const char* textoDoServidor(const QSqlQuery& q, int i)
{
    const QVariant alca = q.result()->handle();
    // The driver names the type by its typedef or by the struct behind it.
    if (qstrcmp(alca.typeName(), "PGresult*") != 0 && qstrcmp(alca.typeName(), "pg_result*") != 0)
        return nullptr;
    const PGresult* resultado = *static_cast<PGresult* const*>(alca.constData());
    if (!resultado)
        return nullptr;
    const int linha = PQntuples(resultado) == 1 ? 0 : q.at();
    return linha < PQntuples(resultado) ? PQgetvalue(resultado, linha, i) : nullptr;
}

}  // namespace

SessaoPostgreSQL::SessaoPostgreSQL() : Sessao(Motor::PostgreSQL, LigacaoQt("QPSQL"))
{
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
    QSqlDatabase& banco = bancoQt();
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
void SessaoPostgreSQL::restaurarAposCancelar()
{
    aplicarCommandTimeout(m_commandTimeout);
}

// The driver reads a timestamp in the machine's zone, which loses the wall-clock
// times its daylight-saving gaps skip: dates come from the server's text.
QVariant SessaoPostgreSQL::valor(const QSqlQuery& q, int i) const
{
    const QVariant lido = q.value(i);
    if (lido.isNull() || !ehDataOuHora(lido.metaType()))
        return lido;
    const char* texto = textoDoServidor(q, i);
    if (!texto)
        return lido;
    QDateTime data;
    return ValorSql::lerTextoDoMotor(QString::fromLatin1(texto), data) ? QVariant(data) : lido;
}

QString SessaoPostgreSQL::nomeDeColuna(const QString& nome) const
{
    const Esquema* esquema = Esquema::atual();
    return esquema ? esquema->nomeCanonico(nome) : nome;
}

}  // namespace db
