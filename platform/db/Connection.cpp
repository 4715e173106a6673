/*
 * Guards one database session for its callers: the calls that need the engine first look at
 * whether a session is held, lost or live, then hand it the work. A null session means closed; a
 * lost one stays held, though the connection already reads as closed, so that a transaction cut
 * off with its link is not forgotten. The connection string is parsed on demand and the result
 * kept until the string changes. SQL texts are either split for the session's engine and run piece
 * by piece, or joined and sent as one.
 */
#include "Connection.h"
#include "MapaErros.h"
#include "ParametrosConexao.h"
#include "Sessao.h"
#include "SessaoSQLite.h"
#include "TextoSql.h"

#include <optional>

namespace db {

namespace {

// Never returns, so callers place it as a guard ahead of the change they refuse.
[[noreturn]] void objetoAberto(const QString& oQue, const QString& fonte)
{
    throw Erro(ErroNumero::ObjetoAberto,
               QStringLiteral("Operação não permitida com a conexão aberta: %1.").arg(oQue), fonte);
}

// Runs each statement of a text in turn; a failure names the statement's
// place in the text, so that the caller knows which ones ran.
template <class F> void cadaInstrucao(const QStringList& instrucoes, F&& executar)
{
    for (qsizetype i = 0; i < instrucoes.size(); ++i) {
        try {
            executar(instrucoes[i]);
        } catch (...) {
            Erro e = Erro::atual();
            // A lone statement keeps its own description; in a text of three, a failure at i = 1
            // gains "instrução 2 de 3".
            if (instrucoes.size() > 1)
                e.setDescricao(e.descricao()
                               + (i == 0 ? QStringLiteral(" (instrução 1 de %1 do texto: nenhuma foi executada)")
                                               .arg(instrucoes.size())
                                         : QStringLiteral(" (instrução %1 de %2 do texto: as anteriores foram "
                                                          "executadas, as seguintes não)")
                                               .arg(i + 1)
                                               .arg(instrucoes.size())));
            throw e;
        }
    }
}

// Test builds let a test give its programs another command time-out
// (VEXO_TEMPO_DO_COMANDO, seconds): a write the test holds outlasts what a
// loaded machine adds to its steps, or a short one is reached at once.
int tempoDoComandoInicial()
{
    constexpr int padrao = 30;
#ifdef VEXO_PONTOS_DE_PARADA
    bool ok = false;
    const int segundos = qEnvironmentVariableIntValue("VEXO_TEMPO_DO_COMANDO", &ok);
    // An unset, non-numeric, zero or negative value falls through to the default.
    if (ok && segundos > 0)
        return segundos;
#endif
    return padrao;
}

}  // namespace

struct Connection::Impl {
    QString connectionString;
    // The string read, once per string: a bracket opens the connection again
    // and again on the same one.
    std::optional<ParametrosConexao> parametros;

    // If parsing throws, the optional stays empty and the next call tries again. The reference
    // points into it, so setConnectionString makes it stale.
    const ParametrosConexao& lidos()
    {
        if (!parametros)
            parametros = ParametrosConexao::ler(connectionString);
        return *parametros;
    }
    int connectionTimeout = 15;
    int commandTimeout = tempoDoComandoInicial();
    std::shared_ptr<Sessao> sessao;
};

Connection::Connection() : d(std::make_unique<Impl>())
{
}

Connection::~Connection()
{
    // Where Close refuses during a transaction, destruction cancels it; the session is offered for
    // reuse only when none was running.
    if (!d->sessao)
        return;
    try {
        if (d->sessao->emTransacao())
            d->sessao->cancelarTransacao(QStringLiteral("Connection.Close"));
        else
            d->sessao->permitirReuso();
    } catch (const Erro&) {
        // Closing the engine's connection rolls the transaction back anyway.
    }
    d->sessao.reset();
}

std::shared_ptr<Sessao> Connection::sessao() const
{
    return d->sessao;
}

// A lost session still fills the pointer but counts as not open, so the guarded setters accept
// changes again and Open may run.
bool Connection::aberta() const
{
    return d->sessao && !d->sessao->perdida();
}

// Checks only that a session is held, not that its link lives: a lost one is returned too, and the
// call made on it has to answer for that.
std::shared_ptr<Sessao> Connection::sessaoAberta(const QString& fonte) const
{
    if (!d->sessao)
        throw Erro(ErroNumero::ObjetoFechado, QStringLiteral("Operação não permitida com a conexão fechada."), fonte);
    return d->sessao;
}

QString Connection::ConnectionString() const
{
    return d->connectionString;
}

void Connection::setConnectionString(const QString& texto)
{
    if (aberta())
        objetoAberto(QStringLiteral("mudar a string de conexão"), QStringLiteral("Connection.ConnectionString"));
    d->connectionString = texto;
    // The parsed parameters belong to the old string; if kept, the next Open would still connect
    // with them.
    d->parametros.reset();
}

int Connection::ConnectionTimeout() const
{
    return d->connectionTimeout;
}

void Connection::setConnectionTimeout(int segundos)
{
    if (aberta())
        objetoAberto(QStringLiteral("mudar o tempo de conexão"), QStringLiteral("Connection.ConnectionTimeout"));
    d->connectionTimeout = segundos;
}

int Connection::CommandTimeout() const
{
    return d->commandTimeout;
}

void Connection::setCommandTimeout(int segundos)
{
    // A live session is told first, so if it throws the stored value stays as it was. With none
    // live, the number just waits for the next Open.
    if (aberta())
        d->sessao->mudarCommandTimeout(segundos);
    d->commandTimeout = segundos;
}

int Connection::State() const
{
    return aberta() ? adStateOpen : adStateClosed;
}

void Connection::Open()
{
    const QString fonte = QStringLiteral("Connection.Open");
    if (aberta())
        objetoAberto(QStringLiteral("abrir de novo"), fonte);
    // Past the guard above, a session still held can only be a lost one.
    if (d->sessao) {
        // A transaction lost with the fallen link is cancelled before a new
        // link could take its statements in autocommit.
        if (d->sessao->emTransacao())
            d->sessao->exigirViva(fonte);
        d->sessao.reset();
    }
    try {
        abrirNativo();
    } catch (...) {
        // An override of abrirNativo may fail after the base version has set a session; dropping
        // it leaves the connection closed, not half open.
        d->sessao.reset();
        Erro e = Erro::atual();
        // A source named nearer the failure is kept; only an empty one becomes Connection.Open.
        if (e.fonte().isEmpty())
            e.setFonte(fonte);
        throw e;
    }
}

// The string is parsed here at the latest, within Open's handler, and not when it is assigned.
void Connection::abrirNativo()
{
    d->sessao = Sessao::abrir(d->lidos(), d->connectionTimeout, d->commandTimeout);
}

void Connection::Close()
{
    fechar(true);
}

void Connection::fecharDeVez()
{
    fechar(false);
}

void Connection::fechar(bool guardar)
{
    const QString fonte = QStringLiteral("Connection.Close");
    const std::shared_ptr<Sessao> sessao = sessaoAberta(fonte);
    // No path closes inside a transaction: a lost link is put to exigirViva first, a live one
    // meets the throw below, and the session stays held.
    if (sessao->emTransacao()) {
        sessao->exigirViva(fonte);
        throw Erro(ErroNumero::TransacaoEmAndamento,
                   QStringLiteral("Não é possível fechar a conexão com o banco %1 durante uma transação.")
                       .arg(sessao->local()),
                   fonte);
    }
    if (guardar || sessao->motor() == Motor::SQLite)
        sessao->permitirReuso();
    // The local pointer still holds the session, so it outlives this reset until the method
    // returns.
    d->sessao.reset();
}

#ifdef VEXO_PONTOS_DE_PARADA
void Connection::executarForaDaCamada(const QString& sql)
{
    sessaoAberta(QStringLiteral("teste"))->executarForaDaCamada(sql);
}
#endif

void Connection::BeginTrans()
{
    const QString fonte = QStringLiteral("Connection.BeginTrans");
    // Only a closed connection is refused here; whether a transaction may begin is left to the
    // session.
    sessaoAberta(fonte)->iniciarTransacao(fonte);
}

void Connection::CommitTrans()
{
    const QString fonte = QStringLiteral("Connection.CommitTrans");
    sessaoAberta(fonte)->gravarTransacao(fonte);
}

void Connection::RollbackTrans()
{
    const QString fonte = QStringLiteral("Connection.RollbackTrans");
    sessaoAberta(fonte)->cancelarTransacao(fonte);
}

// Asks a lost session too, so it can be true while State gives adStateClosed.
bool Connection::emTransacao() const
{
    return d->sessao && d->sessao->emTransacao();
}

void Connection::Execute(const QString& sql)
{
    const QString fonte = QStringLiteral("Connection.Execute");
    const std::shared_ptr<Sessao> sessao = sessaoAberta(fonte);
    // The whole text is checked before it is split, so a refused third statement keeps the first
    // two from running as well.
    sessao->recusarControle(sql, fonte);
    cadaInstrucao(TextoSql::instrucoes(sql, sessao->motor()),
                  [&](const QString& instrucao) { sessao->executar(instrucao, fonte); });
}

void Connection::Execute(const QString& sql, int& RecordsAffected)
{
    const QString fonte = QStringLiteral("Connection.Execute");
    const std::shared_ptr<Sessao> sessao = sessaoAberta(fonte);
    sessao->recusarControle(sql, fonte);
    // Zeroed only after the checks, so a refused text leaves the caller's variable alone. If
    // statements touching 3 and 2 rows run and the third fails, it holds 5.
    RecordsAffected = 0;
    cadaInstrucao(TextoSql::instrucoes(sql, sessao->motor()), [&](const QString& instrucao) {
        RecordsAffected += sessao->executarPreparado(instrucao, {}, fonte);
    });
}

// An empty list sends nothing, yet still demands an open connection.
void Connection::executarJuntas(const QStringList& instrucoes)
{
    const QString fonte = QStringLiteral("Connection.Execute");
    const std::shared_ptr<Sessao> sessao = sessaoAberta(fonte);
    // On a line of its own, the ';' stays out of a statement's closing
    // "--" comment.
    if (!instrucoes.isEmpty())
        sessao->executar(instrucoes.join(QStringLiteral("\n;\n")), fonte);
}

void Connection::criarBancoSQLite(const QString& arquivo)
{
    SessaoSQLite::criarArquivo(arquivo);
}

bool Connection::bancoSQLiteNasceuDaEstacao(const QString& arquivo)
{
    return SessaoSQLite::nasceuDaEstacao(arquivo);
}

// A held session, even a lost one, answers for its own engine; otherwise the string does, so the
// engine can be known before Open.
Motor Connection::motor() const
{
    if (d->sessao)
        return d->sessao->motor();
    const auto motor = d->lidos().motor();
    if (!motor)
        throw Erro(ErroAdo::ProvedorNaoEncontrado,
                   QStringLiteral("Provedor não encontrado: \"%1\".")
                       .arg(d->lidos().provider()),
                   QStringLiteral("Connection.motor"));
    return *motor;
}

}  // namespace db
