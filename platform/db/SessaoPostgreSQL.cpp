#include "SessaoPostgreSQL.h"
#include "ConferenciaDoLogin.h"
#include "Connection.h"
#include "Esquema.h"
#include "EsquemasDaEstacao.h"
#include "InstrucaoPostgreSQL.h"
#include "MapaErros.h"
#include "ParametrosConexao.h"
#include "ReservaPostgreSQL.h"
#include "TextoSql.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QSqlDriver>
#include <QSqlError>
#include <QTimeZone>
#include <libpq-fe.h>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <poll.h>

namespace db {

namespace {

const QString fonteAbrir = QStringLiteral("Connection.Open");
constexpr int portaPadrao = 5432;
// How long an open waits for the answers of the repair a kept session's
// close sent: a few statements of no work, which a running server has
// answered long before. Past it the session is given up for a new login,
// whatever the connection's time-out, 0 included: a server process that
// went silent while the session rested holds no open longer.
constexpr int esperaDoReparoMs = 2000;
// Likewise for what an open itself asks of a kept session (its time-out or
// zone set anew): past it, a new login.
constexpr std::chrono::milliseconds esperaDaRetomada{esperaDoReparoMs};

QString deslocamentoLocal()
{
    const int segundos = QDateTime::currentDateTime().offsetFromUtc();
    const int minutos = qAbs(segundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(segundos < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutos / 60, 2, 10, QLatin1Char('0'))
        .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QString chaveDe(const ParametrosConexao& p, int connectionTimeout)
{
    return QStringList{p.host(), QString::number(p.porta(portaPadrao)), p.initialCatalog(), p.userId(),
                       p.password(), QString::number(connectionTimeout)}
        .join(QChar(0x1f));
}

// The server's code for a value a setting does not take (a zone it does
// not know, say).
constexpr const char* zonaDesconhecida = "22023";

// How many logins a station's open makes at most until the driver knows
// the server for what it is.
constexpr int loginsAteODriverVerOServidor = 3;

// The oldest server a station runs on.
constexpr int versaoMinima = 130000;

// A version as libpq counts it (120022, 90624) as its server shows it.
QString versaoLegivel(int versao)
{
    if (versao >= 100000)
        return QStringLiteral("%1.%2").arg(QString::number(versao / 10000), QString::number(versao % 10000));
    return QStringLiteral("%1.%2.%3")
        .arg(QString::number(versao / 10000), QString::number(versao / 100 % 100), QString::number(versao % 100));
}

// The zone the session must be in now: the system's, or its offset when it
// has no name.
QString fusoDesejado()
{
    const QString zona = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    return zona.isEmpty() ? deslocamentoLocal() : zona;
}

// Null when the driver hands no libpq connection.
PGconn* alcaDe(const QSqlDatabase& banco)
{
    if (!banco.driver())
        return nullptr;
    const QVariant alca = banco.driver()->handle();
    if (qstrcmp(alca.typeName(), "PGconn*") != 0 && qstrcmp(alca.typeName(), "pg_conn*") != 0)
        return nullptr;
    return *static_cast<PGconn* const*>(alca.constData());
}

// A login taken at once whose first statements get no answer: what a
// pooler in session mode does while every server session of its pool for
// that database and user is in use, until its own query_wait_timeout.
QString semSessaoNoPool(int segundos)
{
    return QStringLiteral(": o login foi aceito, mas nenhuma sessão do servidor lhe respondeu em %1 s, o tempo de "
                          "conexão, e o programa desistiu dela; assim espera quem passa por um pooler (pgbouncer) "
                          "com todas as sessões do seu pool deste banco e usuário em uso (default_pool_size): o "
                          "administrador do pooler dá ao pool as sessões que a estação usa ao mesmo tempo, ou outro "
                          "programa que use o banco termina; nada foi enviado ao servidor.")
        .arg(segundos);
}

// The open under way on this thread; the driver's own warnings of one cut
// (its English, on the terminal) are left out, the layer's words telling it.
thread_local const PrazoDaResposta* t_abrindo = nullptr;
QtMessageHandler avisosAnteriores = nullptr;

void semAvisosDoCorte(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtWarningMsg && t_abrindo && t_abrindo->cortado())
        return;
    if (avisosAnteriores)
        avisosAnteriores(tipo, contexto, texto);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

// The statement time-out in the server's unit.
qint64 tempoEmMs(int segundos)
{
    return qMin<qint64>(qint64(qMax(segundos, 0)) * 1000, std::numeric_limits<int>::max());
}

QString ajusteDoTempo(int segundos)
{
    return QStringLiteral("SET statement_timeout = %1").arg(tempoEmMs(segundos));
}

// A text in a dollar quote, which reads the same whatever a function made of
// standard_conforming_strings.
QString citado(const QString& texto)
{
    const QString marca = QStringLiteral("$vexo$");
    return texto.contains(marca) ? QString() : marca + texto + marca;
}

// What reaches the notice hooks while a session rests: libpq hands them any
// message but a notification that arrives then. While the answers of its
// repair are read, only the server's farewell (a fatal message) counts: the
// repair's own statements may bring notices of the database's defaults.
struct Mensagens {
    bool reparoLido = false;
    int despedidas = 0;
};

void anotarMensagem(void* mensagens, const PGresult* mensagem)
{
    auto* m = static_cast<Mensagens*>(mensagens);
    const char* gravidade = PQresultErrorField(mensagem, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (m->reparoLido || !gravidade || qstrcmp(gravidade, "FATAL") == 0 || qstrcmp(gravidade, "PANIC") == 0)
        ++m->despedidas;
}

// Reads, within the bound (ms, 0 none), the answers of the repair a
// session's close sent: every statement done, and the last value of its
// last row, the count of prepared statements, the layer's own.
bool reparada(PGconn* ligacao, const ReservaPostgreSQL::Reparo& reparo, int limiteMs)
{
    QElapsedTimer decorrido;
    decorrido.start();
    bool feito = true;
    QByteArray preparadas;
    for (;;) {
        // Read only when the socket has more: the answers mostly come in
        // one packet, and libpq already holds the next one.
        while (PQisBusy(ligacao)) {
            const qint64 resta = limiteMs > 0 ? limiteMs - decorrido.elapsed() : -1;
            pollfd leitura{PQsocket(ligacao), POLLIN, 0};
            if (limiteMs > 0 && resta <= 0)
                return false;
            if (::poll(&leitura, 1, int(resta)) < 0 || !PQconsumeInput(ligacao))
                return false;  // the link failed
        }
        PGresult* resultado = PQgetResult(ligacao);
        if (!resultado)
            break;
        const ExecStatusType estado = PQresultStatus(resultado);
        if (estado == PGRES_TUPLES_OK && PQntuples(resultado) == 1 && PQnfields(resultado) > 0)
            preparadas = PQgetvalue(resultado, 0, PQnfields(resultado) - 1);
        else if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK)
            feito = false;
        PQclear(resultado);
    }
    return feito && preparadas == QByteArray::number(qulonglong(reparo.preparadas));
}

// Whether a session that waited idle is still linked and repaired, without
// a round trip more. A server that ended it (terminated, restarted, timed
// out) sends its farewell, then the end of the stream a moment later, and
// libpq keeps the link up until that end: anything but a notification that
// arrived while it rested is taken for the farewell.
bool aindaLigada(PGconn* ligacao, const std::optional<ReservaPostgreSQL::Reparo>& reparo, int limiteMs)
{
    if (!ligacao || PQstatus(ligacao) != CONNECTION_OK)
        return false;
    Mensagens mensagens;
    // The driver sets no receiver: libpq's own takes no argument.
    const PQnoticeReceiver doDriver = PQsetNoticeReceiver(ligacao, anotarMensagem, &mensagens);
    bool lida = !reparo || reparada(ligacao, *reparo, limiteMs);
    mensagens.reparoLido = true;
    pollfd leitura{PQsocket(ligacao), POLLIN, 0};
    lida = lida && PQtransactionStatus(ligacao) == PQTRANS_IDLE;
    for (int lidas = 0; lida && mensagens.despedidas == 0 && lidas < 4 && ::poll(&leitura, 1, 0) > 0; ++lidas) {
        lida = PQconsumeInput(ligacao);
        // Reading the notifications parses whatever else came.
        while (PGnotify* aviso = PQnotifies(ligacao))
            PQfreemem(aviso);
    }
    PQsetNoticeReceiver(ligacao, doDriver, nullptr);
    return lida && mensagens.despedidas == 0 && PQstatus(ligacao) == CONNECTION_OK
           && PQtransactionStatus(ligacao) == PQTRANS_IDLE;
}

// The settings the layer's texts and its reader rely on, whatever the
// database's or the login's defaults: quotes as the driver learns them at
// its open, text in UTF-8, dates, times and intervals in the forms the
// reader knows, floats in their shortest exact digits, and bytea in the form
// the driver asks for. They travel in the login itself, so the driver's
// first statement already reads them, the
// driver's own later settings change nothing (UTF-8 under the driver's name
// for it, which the server keeps as given), and RESET ALL restores them.
// A pooler may drop the login's options: each login sets them again
// (acertos), and a kept session's repair sets them as that login left them.
// The driver hands its options to libpq with each ';' a space: no value
// holds either.
struct AjusteDaCamada {
    const char* nome;
    const char* valor;
};

const AjusteDaCamada ajustesDaCamada[] = {
    {"client_min_messages", "warning"}, {"standard_conforming_strings", "on"}, {"client_encoding", "UNICODE"},
    {"DateStyle", "ISO,MDY"},           {"IntervalStyle", "postgres"},        {"extra_float_digits", "1"},
    {"bytea_output", "escape"},
};

// The driver reads standard_conforming_strings once, inside its open, and
// quotes the values it binds for it: set after that, it would make the driver
// double every bound backslash. The layer's literals read the same either
// way, so it is never set again.
bool seAcerta(const AjusteDaCamada& a)
{
    return qstrcmp(a.nome, "standard_conforming_strings") != 0;
}

// A value in the login's options: the server splits them at white space,
// which a backslash keeps, and libpq reads the quoted options' own
// backslashes and quotes.
QString naOpcao(const QString& valor)
{
    QString texto;
    for (const QChar c : valor) {
        if (c.isSpace() || c == QLatin1Char('\\'))
            texto += QLatin1Char('\\');
        texto += c;
    }
    return texto.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
}

QString opcoesDoLogin(const QString& caminho)
{
    QStringList opcoes;
    for (const auto& a : ajustesDaCamada)
        opcoes << QStringLiteral("-c %1=%2").arg(QLatin1String(a.nome), QLatin1String(a.valor));
    if (!caminho.isEmpty())
        opcoes << QStringLiteral("-c search_path=") + naOpcao(caminho);
    return QStringLiteral("options='%1'").arg(opcoes.join(QLatin1Char(' ')));
}

// Select-list items that set each of them again, each followed by ", ".
// Also those the session holds: a server before 14 then tells the client
// each value, so what the client noted at the login is the server's and not
// what a pooler told of the session it last reported on (a kept session is
// judged by the change told since; the repair's own RESET ALL and settings,
// told too on such a server, would read as one).
QString acertos()
{
    QString texto;
    for (const auto& a : ajustesDaCamada)
        if (seAcerta(a))
            texto += QStringLiteral("pg_catalog.set_config('%1', '%2', false), ")
                         .arg(QLatin1String(a.nome), QLatin1String(a.valor));
    return texto;
}

// Those of them the server tells the client of whenever they change.
const char* const ajustesInformados[] = {"standard_conforming_strings", "client_encoding", "DateStyle",
                                         "IntervalStyle", "TimeZone"};

// Their values as the session last told them.
QList<QByteArray> informadosDe(PGconn* ligacao)
{
    QList<QByteArray> valores;
    if (ligacao)
        for (const char* nome : ajustesInformados)
            valores << QByteArray(PQparameterStatus(ligacao, nome));
    return valores;
}

// The settings the ones who log in set themselves, in lower case: the
// driver in its open (client_encoding, DateStyle, bytea_output), a pooler
// for each client (client_encoding, DateStyle, TimeZone,
// standard_conforming_strings, application_name), and the layer after the
// login (its own, the statement time-out, the zone). The server records no
// more of a SET than that it was made in the session: these are left to
// those who set them, every other one taken for another client's.
QStringList ajustesDeQuemEntra()
{
    QStringList nomes{QStringLiteral("statement_timeout"), QStringLiteral("timezone"), QStringLiteral("application_name")};
    for (const auto& a : ajustesDaCamada)
        nomes << QString::fromLatin1(a.nome).toLower();
    return nomes;
}

// Of those, the ones the layer sets after the check, to known values: the
// time-out, the zone and its own settings but the one it never sets again.
QStringList ajustesRefeitos()
{
    QStringList nomes{QStringLiteral("statement_timeout"), QStringLiteral("timezone")};
    for (const auto& a : ajustesDaCamada)
        if (seAcerta(a))
            nomes << QString::fromLatin1(a.nome).toLower();
    return nomes;
}

}  // namespace

std::shared_ptr<SessaoPostgreSQL> SessaoPostgreSQL::criar(const ParametrosConexao& parametros, int connectionTimeout)
{
    const QString chave = chaveDe(parametros, connectionTimeout);
    std::optional<ReservaPostgreSQL::Guardada> guardada = ReservaPostgreSQL::retirar(chave);
    // The settings its login proved are held while the server tells of no
    // change since: a pooler may tell a new client another session's values,
    // so they are never weighed against the layer's own.
    if (guardada
        && (!aindaLigada(alcaDe(guardada->ligacao.banco()), guardada->reparo, esperaDoReparoMs)
            || informadosDe(alcaDe(guardada->ligacao.banco())) != guardada->informados)) {
        // Closed, silent, not repaired or changed; a new one logs in as a
        // first open would. The server lets go of the session's statements as
        // it ends it: letting go of each first would wait on a silent one.
        guardada->ligacao.prazo().desligar();
        guardada.reset();
    }
    auto sessao = std::make_shared<SessaoPostgreSQL>(guardada ? std::move(guardada->ligacao) : LigacaoQt("QPSQL"));
    sessao->m_chave = chave;
    if (guardada) {
        sessao->m_retomada = true;
        sessao->m_commandTimeout = guardada->commandTimeout;
        sessao->m_fusoHorario = guardada->fusoHorario;
        sessao->m_ajustesDaEstacao = guardada->ajustesDaEstacao;
        sessao->m_reparo = guardada->textoDoReparo;
    }
    return sessao;
}

SessaoPostgreSQL::SessaoPostgreSQL(LigacaoQt ligacao) : Sessao(Motor::PostgreSQL), m_ligacao(std::move(ligacao))
{
}

SessaoPostgreSQL::~SessaoPostgreSQL()
{
    if (!guardavel())
        return;
    std::optional<ReservaPostgreSQL::Reparo> reparo;
    if (m_usada) {
        reparo = ReservaPostgreSQL::Reparo{instrucoes().tamanho()};
        if (!reparoEnviado())
            return;
    }
    ReservaPostgreSQL::devolver(
        {std::move(m_ligacao), m_commandTimeout, m_fusoHorario, m_ajustesDaEstacao, m_reparo, reparo, m_informados},
        m_chave);
}

// What the text shows of a statement's effect on its session stops at a
// function's body, a procedure, a trigger or a view: any of them may change
// the role, take a session-level advisory lock, make a temporary table,
// prepare a statement, change a setting. So a session that ran any
// statement of the program's is put back as a login leaves it before it is
// handed on: acting as the role the login starts as (its own, or the one
// its administrator set it to act as), its cursors closed, listening
// stopped, its advisory locks released, cached plans, sequences' values and
// temporary objects dropped, every setting reset to its login value (which holds the
// layer's, see ajustesDaCamada, unless a pooler dropped the login's options:
// then the database's) and what the layer sets after the login (those of
// its own the login lacked among them) set again, and no prepared statement
// but the layer's.
// The repair is sent at the close, so no lock is held while the session
// waits, and its answers are read when the session is taken again: a close
// waits for no round trip, and a session whose repair failed is not handed
// on.
bool SessaoPostgreSQL::reparoEnviado()
{
    PGconn* const ligacao = alcaDe(m_ligacao.banco());
    if (!m_ajustesDaEstacao || !ligacao)
        return false;
    // As few statements as can hold it: each costs the server a round of
    // its own.
    if (m_reparo.isEmpty())
        m_reparo = QStringLiteral("SET SESSION AUTHORIZATION DEFAULT; CLOSE ALL; UNLISTEN *; DISCARD PLANS; "
                                  "DISCARD SEQUENCES; DISCARD TEMP; RESET ALL; RESET ROLE; SELECT %1"
                                  "pg_catalog.set_config('statement_timeout', '%2', false), "
                                  "pg_catalog.pg_advisory_unlock_all(), "
                                  "(SELECT pg_catalog.count(*) FROM pg_catalog.pg_prepared_statements)")
                       .arg(*m_ajustesDaEstacao, QString::number(tempoEmMs(m_commandTimeout)))
                       .toUtf8();
    return PQsendQuery(ligacao, m_reparo.constData()) == 1;
}

// Whether the server still holds the settings the layer's texts rely on as
// the login left them; the one it holds otherwise, named, when not.
QString SessaoPostgreSQL::ajusteTrocado() const
{
    PGconn* const ligacao = alcaDe(m_ligacao.banco());
    if (m_configurando || !ligacao || m_informados.size() != qsizetype(std::size(ajustesInformados)))
        return {};
    for (qsizetype i = 0; i < m_informados.size(); ++i) {
        const QByteArray agora = PQparameterStatus(ligacao, ajustesInformados[i]);
        if (agora != m_informados[i])
            return QStringLiteral("%1 (%2, e não %3)")
                .arg(QLatin1String(ajustesInformados[i]), QString::fromUtf8(agora), QString::fromUtf8(m_informados[i]));
    }
    return {};
}

// A pooler that drops the login's options leaves the database's value, and
// tells it as the server does. Test builds check every session so when
// VEXO_RECUSAR_BARRA_EM_TEXTO_SIMPLES is set: a run of the programs' tests
// then finds any text of theirs that would be refused on such a session.
bool SessaoPostgreSQL::barraEscapaTextoSimples() const
{
#ifdef VEXO_PONTOS_DE_PARADA
    static const bool todas = qEnvironmentVariableIsSet("VEXO_RECUSAR_BARRA_EM_TEXTO_SIMPLES");
    if (todas)
        return true;
#endif
    PGconn* const ligacao = alcaDe(m_ligacao.banco());
    const char* padrao = ligacao ? PQparameterStatus(ligacao, "standard_conforming_strings") : nullptr;
    return padrao && qstrcmp(padrao, "off") == 0;
}

void SessaoPostgreSQL::anotarAjustesInformados()
{
    m_informados = informadosDe(alcaDe(m_ligacao.banco()));
}

// The settings made on the session since its login that RESET ALL would
// not give back (the zone, when not the login's; the layer's own, where a
// pooler kept them from the login; the driver's own equal the login's), but
// the statement time-out, set apart; read once they are made.
void SessaoPostgreSQL::lerAjustesDaEstacao()
{
    QString ajustes;
    bool citaveis = true;
    consultar(QStringLiteral("SELECT name, setting FROM pg_catalog.pg_settings WHERE source "
                             "OPERATOR(pg_catalog.=) 'session' AND name OPERATOR(pg_catalog.<>) "
                             "'statement_timeout' AND setting IS DISTINCT FROM reset_val"),
              {},
              [&](LeitorDeLinhas& q) {
                  while (q.proxima()) {
                      const QString nome = citado(q.valor(0).toString());
                      const QString valor = citado(q.valor(1).toString());
                      citaveis = citaveis && !nome.isEmpty() && !valor.isEmpty();
                      ajustes += QStringLiteral("pg_catalog.set_config(%1, %2, false), ").arg(nome, valor);
                  }
              },
              fonteAbrir);
    // A setting that no quote can hold leaves the session unkept.
    m_ajustesDaEstacao = citaveis ? std::optional(ajustes) : std::nullopt;
    m_reparo.clear();
}

// The same on a new login, with no read of the server's settings: those
// the check found that the ones who log in made, and what the layer set
// after it (its own settings, the zone by its name, the role's path),
// each set again by the repair whether or not RESET ALL would change it.
void SessaoPostgreSQL::anotarAjustesDaEstacao()
{
    QList<std::pair<QString, QString>> ajustes = m_proprios;
    for (const auto& a : ajustesDaCamada)
        if (seAcerta(a))
            ajustes.append({QLatin1String(a.nome), QLatin1String(a.valor)});
    ajustes.append({QStringLiteral("TimeZone"), m_fusoHorario});
    if (m_caminhoDoLogin)
        ajustes.append({QStringLiteral("search_path"), *m_caminhoDoLogin});
    QString texto;
    bool citaveis = true;
    for (const auto& [nome, valor] : ajustes) {
        const QString n = citado(nome);
        const QString v = citado(valor);
        citaveis = citaveis && !n.isEmpty() && !v.isEmpty();
        texto += QStringLiteral("pg_catalog.set_config(%1, %2, false), ").arg(n, v);
    }
    m_ajustesDaEstacao = citaveis ? std::optional(texto) : std::nullopt;
    m_reparo.clear();
}

bool SessaoPostgreSQL::guardavel()
{
    if (!reusavel() || m_mudada || m_chave.isEmpty() || !ligada())
        return false;
    PGconn* const ligacao = alcaDe(m_ligacao.banco());
    if (!ligacao || PQstatus(ligacao) != CONNECTION_OK)
        return false;
    // The driver reads a query's rows one by one and leaves the end of the
    // last one unread; nothing runs at a close, so it is read here.
    if (PQtransactionStatus(ligacao) == PQTRANS_ACTIVE) {
        const auto espera = m_ligacao.prazo().esperar();
        while (PGresult* resto = PQgetResult(ligacao))
            PQclear(resto);
    }
    return PQtransactionStatus(ligacao) == PQTRANS_IDLE;
}

std::unique_ptr<Instrucao> SessaoPostgreSQL::novaInstrucao(const QString& sql, bool guardada)
{
    return std::make_unique<InstrucaoPostgreSQL>(m_ligacao.banco(), m_ligacao.prazo(), sql, guardada);
}

std::unique_ptr<Instrucao> SessaoPostgreSQL::novaInstrucaoEntre(const QStringList& antes, const QString& sql,
                                                                const QStringList& depois)
{
    return std::make_unique<InstrucaoPostgreSQL>(m_ligacao.banco(), m_ligacao.prazo(), sql, false, antes, depois);
}

void SessaoPostgreSQL::vaiExecutar(const Instrucao& instrucao)
{
    if (m_configurando)
        return;
    m_usada = true;
    if (instrucao.mudaASessao())
        m_mudada = true;
}

void SessaoPostgreSQL::entrarDeNovo()
{
    m_retomada = false;
    m_ligacao = LigacaoQt("QPSQL");  // the fallen one closes
    const ParametrosConexao parametros = *m_parametros;
    abrirBanco(parametros, m_connectionTimeout, m_commandTimeout);
}

void SessaoPostgreSQL::abrirBanco(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout)
{
    const QString host = parametros.host().isEmpty() ? QStringLiteral("localhost") : parametros.host();
    const int porta = parametros.porta(portaPadrao);
    const QString servidor = QStringLiteral("%1:%2").arg(host, QString::number(porta));
    const QString oQue = QStringLiteral("Não foi possível conectar ao servidor PostgreSQL %1 (banco \"%2\", usuário \"%3\")")
                             .arg(servidor, parametros.initialCatalog(), parametros.userId());
    if (porta == 0)
        throw Erro(ErroNumero::FalhaGenerica,
                   oQue + QStringLiteral(": porta inválida em Data Source \"%1\".").arg(parametros.dataSource()),
                   fonteAbrir);
    setLocal(QStringLiteral("PostgreSQL %1/%2").arg(servidor, parametros.initialCatalog()));
    m_parametros = parametros;
    m_connectionTimeout = connectionTimeout;
    const bool nova = !m_ligacao.banco().isOpen();
    if (nova)
        entrar(parametros, host, porta, connectionTimeout, oQue);
    std::optional<PrazoDaResposta::Curto> retomada;
    if (!nova)
        retomada.emplace(m_ligacao.prazo(), esperaDaRetomada);
    try {
        // A session back from the reserve has what it was left with.
        if (nova)
            entrarAteODriverVerOServidor(parametros, host, porta, connectionTimeout, oQue, commandTimeout);
        else if (m_commandTimeout != commandTimeout)
            aplicarCommandTimeout(commandTimeout);
        if (nova || m_fusoHorario != fusoDesejado()) {
            const bool porNome = ajustarFusoHorario();
            const QScopedValueRollback proprio(m_configurando, true);
            if (nova && porNome)
                anotarAjustesDaEstacao();
            else
                lerAjustesDaEstacao();
        }
        anotarAjustesInformados();
    } catch (const Erro& e) {
        // A refusal of the open's own (Connection.Open.…) keeps its source.
        throw Erro(ErroNumero::FalhaGenerica, e.descricao(),
                   e.fonte().startsWith(fonteAbrir + QLatin1Char('.')) ? e.fonte() : fonteAbrir);
    }
}

namespace {

// The schema holding the station, as a search path names it: the first
// the path reaches, else the only one; NULL where there is none, or several
// and the path reaches none.
QString esquemaDaEstacaoCitado()
{
    return QStringLiteral("(SELECT pg_catalog.quote_ident(e.nm_esquema) FROM (SELECT e.nm_esquema, pg_catalog.count(*) "
                          "OVER () AS n FROM (%1) AS e) AS e WHERE e.n OPERATOR(pg_catalog.=) 1 OR e.nm_esquema "
                          "OPERATOR(pg_catalog.=) ANY (pg_catalog.current_schemas(false)) ORDER BY "
                          "pg_catalog.array_position(pg_catalog.current_schemas(false), e.nm_esquema) LIMIT 1)")
        .arg(EsquemasDaEstacao::consulta(Motor::PostgreSQL));
}

}  // namespace

void SessaoPostgreSQL::entrar(const ParametrosConexao& parametros, const QString& host, int porta,
                              int connectionTimeout, const QString& oQue, const QString& caminho)
{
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
    QString opcoes = QStringLiteral("application_name=Vexo;") + opcoesDoLogin(caminho);
    if (connectionTimeout > 0)
        opcoes += QStringLiteral(";connect_timeout=%1").arg(connectionTimeout);
    banco.setConnectOptions(opcoes);
    banco.setNumericalPrecisionPolicy(QSql::HighPrecision);
    static std::once_flag filtro;
    std::call_once(filtro, [] { avisosAnteriores = qInstallMessageHandler(semAvisosDoCorte); });
    std::optional<PrazoDaResposta::Abertura> limite;
    if (connectionTimeout > 0)
        limite.emplace(m_ligacao.prazo(), [&banco] { return alcaDe(banco); }, std::chrono::seconds(connectionTimeout));
    t_abrindo = &m_ligacao.prazo();
    const bool aberta = banco.open();
    t_abrindo = nullptr;
    limite.reset();
    if (m_ligacao.prazo().cortado())
        throw Erro(ErroNumero::FalhaGenerica, oQue + semSessaoNoPool(connectionTimeout), MapaErros::fonteDoPoolSemSessao());
    if (!aberta)
        throw MapaErros::daAbertura(banco.lastError(), oQue, fonteAbrir);
    m_ligacao.prazo().ligar(alcaDe(banco));
    // Known from the login's answer: no round trip of the layer's tells it.
    if (const int versao = PQserverVersion(alcaDe(banco)); versao > 0 && versao < versaoMinima)
        throw Erro(ErroNumero::FalhaGenerica,
                   oQue + QStringLiteral(": o servidor é da versão %1 do PostgreSQL, e a estação roda em PostgreSQL %2 "
                                         "ou mais novo; o administrador do banco atualiza o servidor, ou aponta a "
                                         "estação para um servidor da versão %2 ou mais nova. Nada do programa foi "
                                         "enviado ao servidor.")
                             .arg(versaoLegivel(versao), QString::number(versaoMinima / 10000)),
                   MapaErros::fonteDaVersaoDoServidor());
}

// The driver learns the server's version from a `SELECT version()` of its
// own at its open, found by the session's path: a version() of another
// schema found before pg_catalog's (the role's own path, or one another
// client left on a pooled session) that fails or answers an old version
// makes it take the server for one older than 8.2, and write every value it
// binds into the statement's text, each backslash doubled. Prepared
// statements, which every server a station runs on has, tell its view.
// Such a login is made again with pg_catalog first on the path the login
// asks for, the role's own after it; a pooler drops the login's options,
// so there the login is made again a few times (the check put back any path
// another client left), and is refused once those are spent.
void SessaoPostgreSQL::entrarAteODriverVerOServidor(const ParametrosConexao& parametros, const QString& host,
                                                    int porta, int connectionTimeout, const QString& oQue,
                                                    int commandTimeout)
{
    conferirLogin(commandTimeout);
    for (int vez = 1; !m_ligacao.banco().driver()->hasFeature(QSqlDriver::PreparedQueries); ++vez) {
        const CaminhoDaSessao caminho = caminhoDaSessao();
        if (vez == loginsAteODriverVerOServidor)
            throw Erro(ErroNumero::FalhaGenerica, oQue + caminho.recusa(), MapaErros::fonteDoCaminhoSombreado());
        m_ligacao = LigacaoQt("QPSQL");
        // The driver gives each ';' of the options as a space.
        const bool levado = !caminho.doLogin.contains(QLatin1Char(';'));
        entrar(parametros, host, porta, connectionTimeout, oQue, levado ? caminho.comOCatalogoAntes() : QString());
        conferirLogin(commandTimeout);
        if (levado && m_ligacao.banco().driver()->hasFeature(QSqlDriver::PreparedQueries))
            voltarAoCaminhoDoLogin(caminho.doLogin);
    }
}

// Once the driver is open, the session takes the role's own path back: its
// first schema is where the station's new tables go, as with every other
// login, and every catalogue name the layer sends names pg_catalog.
void SessaoPostgreSQL::voltarAoCaminhoDoLogin(const QString& caminho)
{
    const QScopedValueRollback proprio(m_configurando, true);
    const QString texto = citado(caminho);
    if (texto.isEmpty())
        return;
    executarDireto(QStringLiteral("SELECT pg_catalog.set_config('search_path', %1, false)").arg(texto), fonteAbrir);
    m_caminhoDoLogin = caminho;
}

SessaoPostgreSQL::CaminhoDaSessao SessaoPostgreSQL::caminhoDaSessao()
{
    CaminhoDaSessao caminho;
    consultar(QStringLiteral("SELECT (SELECT s.nome FROM pg_catalog.unnest(pg_catalog.current_schemas(true)) WITH "
                             "ORDINALITY AS s(nome, ordem) WHERE EXISTS (SELECT FROM pg_catalog.pg_proc p JOIN "
                             "pg_catalog.pg_namespace n ON n.oid OPERATOR(pg_catalog.=) p.pronamespace WHERE n.nspname "
                             "OPERATOR(pg_catalog.=) s.nome AND p.proname OPERATOR(pg_catalog.=) 'version' AND "
                             "p.pronargs OPERATOR(pg_catalog.=) 0) ORDER BY s.ordem LIMIT 1), "
                             "pg_catalog.current_setting('search_path'), (SELECT reset_val FROM pg_catalog.pg_settings "
                             "WHERE name OPERATOR(pg_catalog.=) 'search_path'), pg_catalog.quote_ident(current_user), "
                             "pg_catalog.quote_ident(pg_catalog.current_database()), ")
                  + esquemaDaEstacaoCitado(),
              {},
              [&](LeitorDeLinhas& q) {
                  if (!q.proxima())
                      return;
                  caminho.esquemaDaVersao = q.valor(0).toString();
                  caminho.daSessao = q.valor(1).toString();
                  caminho.doLogin = q.valor(2).toString();
                  caminho.usuario = q.valor(3).toString();
                  caminho.banco = q.valor(4).toString();
                  caminho.daEstacao = q.valor(5).toString();
              },
              fonteAbrir);
    return caminho;
}

QString SessaoPostgreSQL::CaminhoDaSessao::semOCatalogo() const
{
    QStringList esquemas;
    if (!daEstacao.isEmpty())
        esquemas << daEstacao;
    for (const QString& esquema : doLogin.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString nome = esquema.trimmed(); nome != QLatin1String("pg_catalog") && !esquemas.contains(nome))
            esquemas << nome;
    return esquemas.join(QLatin1String(", "));
}

QString SessaoPostgreSQL::CaminhoDaSessao::comOCatalogoAntes() const
{
    QStringList esquemas{QStringLiteral("pg_catalog")};
    for (const QString& esquema : doLogin.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (esquema.trimmed() != esquemas.first())
            esquemas << esquema.trimmed();
    return esquemas.join(QLatin1String(", "));
}

QString SessaoPostgreSQL::CaminhoDaSessao::recusa() const
{
    const QString versao = esquemaDaVersao.isEmpty() || esquemaDaVersao == QLatin1String("pg_catalog")
                               ? QStringLiteral("uma função version() de outro esquema")
                               : QStringLiteral("a função %1.version()").arg(esquemaDaVersao);
    return QStringLiteral(": o search_path da sessão (%1) acha %2 antes da pg_catalog.version(), e o driver do Qt, que "
                          "lê por ela a versão do servidor ao abrir, o tomou por um servidor anterior ao 8.2, para o "
                          "qual gravaria cada barra invertida de um texto em dobro; um pooler não leva as opções do "
                          "login, que poriam pg_catalog à frente. O administrador do servidor resolve com: ALTER ROLE "
                          "%3 IN DATABASE %4 SET search_path = %5 (sem pg_catalog no caminho, o servidor procura nele "
                          "antes de cada esquema) e faz o pooler entrar de novo no servidor, que dá o caminho novo só "
                          "a uma sessão nova (no pgbouncer, RECONNECT no console de administração), ou tira a função "
                          "do caminho. Nada do programa foi enviado ao servidor.")
        .arg(daSessao, versao, usuario, banco, semOCatalogo());
}

// LOCALTIMESTAMP (the dialect's now) must mean the station's clock: the rows it
// stamps sit beside the civil times the programs store. The zone goes by its
// name, so the server follows its daylight rules; only a zone with no name,
// or one the server's own zone files do not hold, goes as the current offset.
bool SessaoPostgreSQL::ajustarFusoHorario()
{
    const QScopedValueRollback proprio(m_configurando, true);
    m_fusoHorario = fusoDesejado();
    const QString zona = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    if (!zona.isEmpty() && zonaAceita(zona))
        return true;
    executarDireto(QStringLiteral("SET TIME ZONE INTERVAL '%1' HOUR TO MINUTE").arg(deslocamentoLocal()), fonteAbrir);
    return false;
}

// Whether the server took the zone by its name; false only where it knows
// no zone of that name, any other failure told.
bool SessaoPostgreSQL::zonaAceita(const QString& zona)
{
    const QString sql = QStringLiteral("SELECT pg_catalog.set_config('TimeZone', %1, false)").arg(citado(zona));
    exigirViva(fonteAbrir);
    const std::unique_ptr<Instrucao> q = novaInstrucao(sql, false);
    if (q->preparar() && q->executar()) {
        q->terminar();
        if (!q->falhou())
            return true;
    }
    if (q->erro().nativeErrorCode() == QLatin1String(zonaDesconhecida))
        return false;
    throw falha(*q, sql, fonteAbrir);
}

void SessaoPostgreSQL::aplicarCommandTimeout(int segundos)
{
    const QScopedValueRollback proprio(m_configurando, true);
    anotarCommandTimeout(segundos);
    executarDireto(ajusteDoTempo(segundos), QStringLiteral("Connection.CommandTimeout"));
}

void SessaoPostgreSQL::anotarCommandTimeout(int segundos)
{
    if (segundos != m_commandTimeout)
        m_reparo.clear();
    m_commandTimeout = segundos;
    m_ligacao.prazo().definir(segundos);
}

// A new login's first round trip, sent before the driver prepares any
// statement: the session brought to what a fresh login gives where a pooler
// handed on one another client used (ConferenciaDoLogin), and the layer's
// settings the server does not hold set again (the server's own answer,
// whatever a pooler told of another session).
void SessaoPostgreSQL::conferirLogin(int segundos)
{
    const QScopedValueRollback proprio(m_configurando, true);
    anotarCommandTimeout(segundos);
    ConferenciaDoLogin conferencia(PQserverVersion(alcaDe(m_ligacao.banco())), ajusteDoTempo(segundos), acertos(),
                                   ajustesDeQuemEntra(), ajustesRefeitos());
    exigirViva(fonteAbrir);
    const std::unique_ptr<Instrucao> q = novaInstrucaoEntre(conferencia.antes(), conferencia.consulta(), {});
    const auto falhou = [&] {
        const QString recusa = ConferenciaDoLogin::recusaDoServidor(q->erro(), local());
        return recusa.isEmpty() ? falha(*q, conferencia.consulta(), fonteAbrir)
                                : Erro(ErroNumero::FalhaGenerica, recusa, fonteAbrir);
    };
    if (!q->preparar() || !q->executar())
        throw falhou();
    conferencia.ler(*q);
    if (!q->falhou())
        q->terminar();
    if (q->falhou())
        throw falhou();
    if (const QString recusa = conferencia.recusa(local()); !recusa.isEmpty())
        throw Erro(ErroNumero::FalhaGenerica, recusa, fonteAbrir);
    m_proprios = conferencia.proprios();
    m_caminhoDoLogin.reset();
}

// A rollback also undoes a SET made inside the transaction.
bool SessaoPostgreSQL::motorEmTransacao() const
{
    // Unknown to the driver, it is rolled back: a rollback with none running
    // is only a warning.
    PGconn* const ligacao = alcaDe(m_ligacao.banco());
    return !ligacao || PQtransactionStatus(ligacao) != PQTRANS_IDLE;
}

std::optional<bool> SessaoPostgreSQL::transacaoNoMotor() const
{
    PGconn* const ligacao = alcaDe(m_ligacao.banco());
    switch (ligacao ? PQtransactionStatus(ligacao) : PQTRANS_UNKNOWN) {
    case PQTRANS_IDLE: return false;
    case PQTRANS_INTRANS: case PQTRANS_INERROR: return true;
    default: return std::nullopt;
    }
}

void SessaoPostgreSQL::restaurarAposCancelar()
{
    aplicarCommandTimeout(m_commandTimeout);
}

// The server refuses to prepare a utility statement (CREATE, SET, DO...).
bool SessaoPostgreSQL::preparavel(const QString& sql) const
{
    return TextoSql::preparavel(sql);
}

QString SessaoPostgreSQL::nomeDeColuna(const QString& nome) const
{
    const Esquema* esquema = Esquema::atual();
    return esquema ? esquema->nomeCanonico(nome) : nome;
}

}  // namespace db
