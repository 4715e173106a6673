#pragma once

#include "Erro.h"
#include "Instrucao.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace db {

enum class Motor;
class InstrucoesGuardadas;
class ParametrosConexao;
struct DescricaoDeColunas;

// One open connection to an engine: its handle, its transaction and its
// prepared statements. The rules of statements and transactions are kept
// here; each engine gives the handle and its statements. A Connection holds
// it while open; record sets keep a weak reference, so closing the
// connection detaches them.
// A session whose link to the engine fell is lost: it runs nothing more, and
// every later use fails with the engine's words for the fall. Only on a
// session just taken from a reserve, whose link may have fallen unseen while
// it waited, the program's first statement, run outside a transaction and
// writing nothing (a BEGIN, a query, a time-out), is run once more on a new
// login when the link fell under it. A write whose fate is unknown is never
// run again: before the first one on such a session a round trip proves the
// link, and a new login replaces it when it fell. No answer read before
// proves it: a server may end the session in that instant, its farewell
// still on its way.
class Sessao {
public:
    // Opens a session on the engine the provider names; raises the numbered
    // error of the failure and leaves nothing open behind.
    static std::shared_ptr<Sessao> abrir(const ParametrosConexao& parametros, int connectionTimeout,
                                         int commandTimeout);
    virtual ~Sessao();
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;

    Motor motor() const { return m_motor; }
    bool emTransacao() const { return m_emTransacao; }
    bool perdida() const { return m_perdida; }
    // Raises, on a lost session, the error of using it: 3709, or the lost
    // transaction's error while that transaction is not cancelled.
    void exigirViva(const QString& fonte) const;
    // Marks the session closed by its owner with no transaction running: the
    // engine may keep its handle for a later open.
    void permitirReuso() { m_reusavel = true; }
    // The engine and database, as error descriptions name them.
    const QString& local() const { return m_local; }

    // The program's CommandTimeout, on the open session.
    void mudarCommandTimeout(int segundos);
    void iniciarTransacao(const QString& fonte);
    // Ends the transaction even when it fails: a commit the engine refused is
    // rolled back, and its failure raised; one the engine answered as a
    // rollback (it had undone the transaction) is a failure too.
    void gravarTransacao(const QString& fonte);
    // On a lost session it only ends the bookkeeping: the server undid the
    // transaction when the link fell. A rollback that fails ends it too.
    void cancelarTransacao(const QString& fonte);

    // Runs one statement given as text.
    void executar(const QString& sql, const QString& fonte);
    // Raises, naming it, when a statement of the text is one the connection
    // serves itself (TextoSql::controle): the transaction's control, which
    // its BeginTrans, CommitTrans and RollbackTrans own, a SAVEPOINT that
    // on SQLite would open a transaction outside them, a COPY from or to
    // the program. Nothing is sent. Every text of the program's is read so
    // before it runs; so too, on a session that takes a backslash in a plain
    // quoted value for an escape, a text holding one
    // (TextoSql::barraEmTextoSimples), which the server would read
    // otherwise.
    void recusarControle(const QString& sql, const QString& fonte) const;
    // Runs a query, with the values bound to its "?" markers when there are
    // any, and hands its rows to `ler`, which reads every one. A text of
    // several statements without values runs whole, the first one's rows
    // read, every later result read to its failure, and the engine undoes
    // the whole text at one; with values it is refused before anything is
    // sent. A
    // query with values, or one the engine keeps without (guardaConsulta), is
    // prepared once per text and kept; kept from before a change of the
    // table's columns, it is prepared again and run once more.
    void consultar(const QString& sql, const QList<QVariant>& valores, const std::function<void(LeitorDeLinhas&)>& ler,
                   const QString& fonte);
    // Runs a statement prepared once per text and kept for reuse; returns the
    // count of rows it changed.
    int executarPreparado(const QString& sql, const QList<QVariant>& valores, const QString& fonte);

    // Whether consultar keeps the query prepared.
    bool guardaConsulta(const QString& sql, bool comValores) const;
    // What the record sets worked out of a kept query's columns, kept and
    // dropped with the statement; null when none is kept.
    std::shared_ptr<const DescricaoDeColunas> descricaoGuardada(const QString& sql) const;
    void guardarDescricao(const QString& sql, std::shared_ptr<const DescricaoDeColunas> descricao);

    // The canonical spelling of a column name the engine returned.
    virtual QString nomeDeColuna(const QString& nome) const { return nome; }

#ifdef VEXO_PONTOS_DE_PARADA
    // Test builds only: a statement sent on the engine's handle past every
    // rule of the layer, as the driver's own or a library beside it would,
    // so a test reaches the guards no text of the program's can.
    void executarForaDaCamada(const QString& sql) { executarNaCamada({sql}, QStringLiteral("teste")); }
#endif

protected:
    explicit Sessao(Motor motor);

    void setLocal(const QString& local) { m_local = local; }
    // Whether the handle may serve another open: its owner closed it cleanly
    // and nothing of it is lost.
    bool reusavel() const { return m_reusavel && !m_perdida && !m_emTransacao; }
    // Runs a statement of the layer's own, outside the statement protection,
    // reading none of its rows.
    void executarDireto(const QString& sql, const QString& fonte);
    // The error of a failed statement; a failure that shows the link fell
    // marks the session lost.
    Erro falha(const Instrucao& instrucao, const QString& sql, const QString& fonte);

private:
    virtual void aplicarCommandTimeout(int segundos) = 0;
    // A statement of the text on the handle, kept for reuse or run once.
    virtual std::unique_ptr<Instrucao> novaInstrucao(const QString& sql, bool guardada) = 0;
    // A statement run once, sent in one round trip after `antes` and before
    // `depois`, statements of the layer's own whose rows are not read; a
    // failure of any is the statement's. Only engines that protect statements
    // are given some.
    virtual std::unique_ptr<Instrucao> novaInstrucaoEntre(const QStringList& antes, const QString& sql,
                                                          const QStringList& depois);
    // Told before each run of a statement on the handle.
    virtual void vaiExecutar(const Instrucao&) {}
    // Whether the handle was taken from a reserve, where its link may have
    // fallen unseen.
    virtual bool retomada() const { return false; }
    // Logs in anew in place of the fallen link, with what the open applied;
    // engines whose links never fall have nothing to renew.
    virtual void entrarDeNovo() {}
    virtual InstrucoesGuardadas& instrucoes() = 0;
    virtual const InstrucoesGuardadas& instrucoes() const = 0;
    // Whether the engine prepares the statement; one it does not runs once
    // as text even where it would be kept.
    virtual bool preparavel(const QString&) const { return true; }
    // Whether the engine's link is still up after a failure.
    virtual bool ligada() const { return true; }
    // The command time-out, in seconds, after which the program cut the
    // link for want of the server's answer; 0 while it has not.
    virtual int prazoEsgotado() const { return 0; }
    virtual void abrirBanco(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout) = 0;
    virtual QString comandoInicio() const = 0;
    // Whether the engine still holds the transaction open.
    virtual bool motorEmTransacao() const = 0;
    // Whether the engine is inside a transaction now, by its own word; none
    // while it cannot tell (a statement's results still arriving).
    virtual std::optional<bool> transacaoNoMotor() const = 0;
    // Whether reading queries without values are kept prepared as well:
    // where preparing is the engine's own parse, not a round trip more.
    virtual bool guardaLeiturasSemValores() const { return false; }
    // Whether each statement inside a transaction runs under a savepoint.
    virtual bool protegeInstrucoes() const { return false; }
    // The session settings a rollback undid.
    virtual void restaurarAposCancelar() {}
    // A setting the layer's texts and their reading rely on, named with the
    // value the engine holds now, when a statement changed it; empty when
    // none changed.
    virtual QString ajusteTrocado() const { return {}; }
    // Whether the session, by the engine's own report and with no round
    // trip, reads a backslash in a plain quoted value as an escape.
    virtual bool barraEscapaTextoSimples() const { return false; }

    // The statement-level savepoint of a transaction: none yet, made by the
    // last round trip with nothing run under it since, or holding what ran
    // since (let go before the next one is made).
    enum class Ponto { Nenhum, Novo, Usado };

    // A kept statement's run under the statement-level savepoint.
    template <class F> auto protegido(const QString& fonte, F&& passo) -> decltype(passo());
    // A one-off statement of the program's, its rows handed to `ler` when
    // there is one; inside a transaction the savepoint's statements travel
    // with it.
    // Returns the count of rows it changed.
    int avulsaDoPrograma(const QString& sql, const std::function<void(LeitorDeLinhas&)>* ler, const QString& fonte);
    // The statements that give the next statement a savepoint of its own.
    QStringList pontoNovo() const;
    // After a statement's failure under the savepoint: only that statement undone.
    void voltarAoPonto(const QString& fonte);
    // The layer's statements, in one round trip; returns the engine's tag of
    // the first one's result.
    QByteArray executarNaCamada(const QStringList& instrucoes, const QString& fonte);
    // The program's statement `sql` (empty: one of the layer's that writes
    // nothing), run by `passo`: on a session just taken from a reserve, run
    // once more on a new login when it writes nothing and the link fell; a
    // write goes only after a round trip proved the link or renewed it.
    template <class F> auto umaVezMais(const QString& sql, const QString& fonte, F&& passo) -> decltype(passo());
    // Before the write `sql`: the link proved by a round trip, or renewed; a
    // failure of the proof is told as the write's, which was not sent.
    void provarLigacao(const QString& sql, const QString& fonte);
    // The engine's link given up for a new login; the session is lost still
    // when the login fails.
    void renovar();
    bool rodar(Instrucao& instrucao);
    // The program's statement, the engine's transaction compared with the
    // layer's after it, whether it ran or failed.
    template <class F> auto conferido(const QString& sql, const QString& fonte, F&& passo) -> decltype(passo());
    // When the engine's transaction is not the layer's after the statement
    // (`falhou`: after its failure), what to tell of it; empty when they
    // agree. One the statement opened is rolled back; the layer's one the
    // engine ended leaves the connection's transaction ended, every
    // statement refused until RollbackTrans.
    QString acertarTransacao(const QString& sql, bool falhou, const QString& fonte);
    // After a statement that changed such a setting: the transaction rolled
    // back, and the session given up, sending nothing more; what to tell.
    QString desajustada(const QString& sql, const QString& ajuste, const QString& fonte);
    // The failure of a layer's transaction that the engine ended outside it.
    Erro transacaoEncerrada(const QString& fonte) const;
    void recusarBarraEmTextoSimples(const QString& sql, const QString& fonte) const;
    // Raises, naming them, when a query with values holds more than one
    // statement.
    void recusarOutrasInstrucoes(const QString& sql, const QString& fonte) const;
    void consultarNaLigacao(const QString& sql, const QList<QVariant>& valores,
                            const std::function<void(LeitorDeLinhas&)>& ler, const QString& fonte);
    int executarNaLigacao(const QString& sql, const QList<QVariant>& valores, const QString& fonte);
    Instrucao& preparado(const QString& sql, const QString& fonte);
    // Drops a kept statement with what was kept of it.
    void esquecer(const QString& sql);
    void esquecerAposFalha(const QString& sql, const QString& fonte);
    QString qualFalhou(const Instrucao& instrucao, const QString& sql) const;
    Erro transacaoPerdida(const QString& fonte) const;
    // The failure of a statement whose answer did not come within the
    // command time-out, with what may have been stored; the number of a
    // time-out, whatever it tells.
    Erro semResposta(const QString& oQue, const QString& sql, const QString& fonte) const;
    // The failure of a COMMIT the engine answered as a rollback.
    Erro transacaoDesfeita(const QString& fonte) const;
    // Rolls back what the engine still holds; the session is out of the
    // transaction even when the rollback fails.
    void terminarTransacao(const QString& fonte);

    Motor m_motor;
    QString m_local;
    bool m_emTransacao = false;
    bool m_perdida = false;
    bool m_reusavel = false;
    QString m_motivoDaPerda;  // the engine's words when the link fell
    bool m_deixada = false;   // the layer gave the session up, its link up
    // The engine ended the layer's transaction outside it, as the words
    // say; until the connection's transaction is ended.
    bool m_encerradaFora = false;
    QString m_comoEncerrada;
    bool m_planoObsoleto = false;  // the last failure was a kept statement's stale plan
    bool m_instrucaoSolta = false;  // the last failure was a kept statement the server let go of
    bool m_desfezATransacao = false;  // the last failure was of a kind the engine ends a transaction at
    bool m_aEstrear = false;  // taken from a reserve, no statement of the program's run yet
    QString m_provaDe;  // the write a round trip proving the link goes before, which its failure names
    Ponto m_ponto = Ponto::Nenhum;
};

}  // namespace db
