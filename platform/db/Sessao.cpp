#include "Sessao.h"
#include "Connection.h"
#include "InstrucoesGuardadas.h"
#include "MapaErros.h"
#include "ParametrosConexao.h"
#include "SessaoPostgreSQL.h"
#include "SessaoSQLite.h"
#include "TextoSql.h"

#include <QScopedValueRollback>

namespace db {

namespace {

const QString fonteAbrir = QStringLiteral("Connection.Open");
const QString criarPonto = QStringLiteral("SAVEPOINT vexo_instrucao");
const QString soltarPonto = QStringLiteral("RELEASE SAVEPOINT vexo_instrucao");
const QString voltarPonto = QStringLiteral("ROLLBACK TO SAVEPOINT vexo_instrucao");

std::shared_ptr<Sessao> criar(const ParametrosConexao& p, int connectionTimeout)
{
    const auto motor = p.motor();
    if (!motor) {
        const QString descricao = p.provider().isEmpty()
            ? QStringLiteral("Provedor não encontrado: a string de conexão não informa Provider (SQLite ou PostgreSQL).")
            : QStringLiteral("Provedor não encontrado: \"%1\" (os provedores são SQLite e PostgreSQL).").arg(p.provider());
        throw Erro(ErroAdo::ProvedorNaoEncontrado, descricao, fonteAbrir);
    }
    if (*motor == Motor::SQLite)
        return SessaoSQLite::criar(p);
    return SessaoPostgreSQL::criar(p, connectionTimeout);
}

}  // namespace

std::shared_ptr<Sessao> Sessao::abrir(const ParametrosConexao& parametros, int connectionTimeout, int commandTimeout)
{
    std::shared_ptr<Sessao> sessao = criar(parametros, connectionTimeout);
    try {
        sessao->abrirBanco(parametros, connectionTimeout, commandTimeout);
    } catch (const Erro&) {
        // The settings of a taken session met its fallen link: a new login,
        // as when its link is seen down before.
        if (!sessao->retomada() || !sessao->m_perdida)
            throw;
        sessao->renovar();
    }
    sessao->m_aEstrear = sessao->retomada();
    return sessao;
}

Sessao::Sessao(Motor motor) : m_motor(motor)
{
}

Sessao::~Sessao() = default;

Erro Sessao::falha(const Instrucao& instrucao, const QString& sql, const QString& fonte)
{
    const QSqlError erro = instrucao.erro();
    m_planoObsoleto = MapaErros::planoObsoleto(erro, m_motor);
    m_instrucaoSolta = MapaErros::instrucaoSolta(erro, m_motor);
    m_desfezATransacao = MapaErros::desfazATransacao(erro, m_motor);
    // A proof of the link fails as the write it goes before.
    const QString qual = m_provaDe.isEmpty() ? qualFalhou(instrucao, sql)
                                             : QStringLiteral("\"%1\"").arg(TextoSql::resumo(m_provaDe));
    const QString oQue = QStringLiteral("Falha ao executar %1 no banco %2").arg(qual, m_local);
    const int prazo = prazoEsgotado();
    if (!prazo && !MapaErros::conexaoPerdida(erro, m_motor) && ligada())
        return MapaErros::daInstrucao(erro, m_motor, oQue, fonte);
    m_perdida = true;
    if (prazo) {
        m_motivoDaPerda = QStringLiteral("o servidor não respondeu em %1 s, o tempo do comando, e o programa "
                                         "encerrou a conexão")
                              .arg(prazo);
        return semResposta(oQue, sql, fonte);
    }
    m_motivoDaPerda = MapaErros::mensagem(erro);
    if (m_motivoDaPerda.isEmpty())
        m_motivoDaPerda = QStringLiteral("o driver fechou a conexão sem mensagem do servidor");
    if (m_emTransacao)
        return transacaoPerdida(fonte);
    return Erro(ErroNumero::FalhaGenerica, oQue + QStringLiteral(": ") + m_motivoDaPerda, fonte);
}

// The failed statement by its opening words; in a program's text of
// several, its place too. The engine undid the whole text: the server runs
// it as one transaction, or under the statement's savepoint, and SQLite
// under a savepoint of its own.
QString Sessao::qualFalhou(const Instrucao& instrucao, const QString& sql) const
{
    const QString todo = QStringLiteral("\"%1\"").arg(TextoSql::resumo(sql));
    const int qual = instrucao.instrucaoQueFalhou();
    if (qual < 0 || !sql.contains(QLatin1Char(';')))
        return todo;
    const QStringList instrucoes = TextoSql::instrucoes(sql, m_motor);
    if (instrucoes.size() <= 1 || qual >= instrucoes.size())
        return todo;
    // A text that let go of the savepoint it ran under (releasing one made
    // before it, say) keeps what its statements before the failed one did.
    // Outside a transaction nothing undoes a text the server ran to its end.
    const QString desfeito =
        instrucao.textoSeguiu() && !m_emTransacao
            ? QStringLiteral("o que o texto fez pode ter sido gravado, pois o servidor o executou até o fim")
        : instrucao.textoDesfeito()
            ? QStringLiteral("o texto todo foi desfeito")
            : QStringLiteral("as instruções antes dela não foram desfeitas, pois o texto soltou o ponto de salvamento "
                             "sob o qual corria");
    return QStringLiteral("\"%1\" (instrução %2 de %3 do texto: %4)")
        .arg(TextoSql::resumo(instrucoes[qual]), QString::number(qual + 1), QString::number(instrucoes.size()),
             desfeito);
}

Erro Sessao::transacaoPerdida(const QString& fonte) const
{
    return Erro(ErroAdo::TransacaoPerdida,
                QStringLiteral("A transação em andamento foi perdida e nada dela foi gravado: "
                               "a conexão com o banco %1 caiu (%2).")
                    .arg(m_local, m_motivoDaPerda),
                fonte);
}

Erro Sessao::semResposta(const QString& oQue, const QString& sql, const QString& fonte) const
{
    QString descricao;
    if (m_emTransacao && sql == QLatin1String("COMMIT"))
        descricao = QStringLiteral("A transação em andamento pode ter sido gravada ou não: o COMMIT foi enviado ao "
                                   "banco %1, mas %2.")
                        .arg(m_local, m_motivoDaPerda);
    else if (m_emTransacao)
        descricao = transacaoPerdida(fonte).descricao();
    else if (sql.startsWith(comandoInicio()))
        descricao = QStringLiteral("%1: %2; a transação não começou, e nada foi gravado.").arg(oQue, m_motivoDaPerda);
    else if (TextoSql::soLe(sql))
        descricao = QStringLiteral("%1: %2.").arg(oQue, m_motivoDaPerda);
    else
        descricao = QStringLiteral("%1: %2; o que a instrução fez pode ter sido gravado ou não pelo banco.")
                        .arg(oQue, m_motivoDaPerda);
    return Erro(ErroNumero::FalhaGenerica, descricao, fonte);
}

Erro Sessao::transacaoDesfeita(const QString& fonte) const
{
    return Erro(ErroAdo::TransacaoPerdida,
                QStringLiteral("A transação em andamento foi desfeita pelo banco %1 e nada dela foi gravado: "
                               "o servidor respondeu ao COMMIT com ROLLBACK, pois uma instrução falhou nela "
                               "fora da proteção de cada instrução.")
                    .arg(m_local),
                fonte);
}

Erro Sessao::transacaoEncerrada(const QString& fonte) const
{
    return Erro(ErroAdo::TransacaoPerdida,
                QStringLiteral("A transação em andamento %1, e nenhuma instrução é executada até que RollbackTrans a "
                               "termine.")
                    .arg(m_comoEncerrada),
                fonte);
}

void Sessao::exigirViva(const QString& fonte) const
{
    if (m_emTransacao && m_encerradaFora)
        throw transacaoEncerrada(fonte);
    if (!m_perdida)
        return;
    if (m_emTransacao)
        throw transacaoPerdida(fonte);
    throw Erro(ErroNumero::ConexaoInvalida,
               (m_deixada ? QStringLiteral("A conexão com o banco %1 foi fechada e precisa ser aberta de novo (%2).")
                          : QStringLiteral("A conexão com o banco %1 caiu e precisa ser aberta de novo (%2)."))
                   .arg(m_local, m_motivoDaPerda),
               fonte);
}

void Sessao::renovar()
{
    const QString motivo = std::exchange(m_motivoDaPerda, QString());
    m_perdida = false;
    try {
        entrarDeNovo();
    } catch (const Erro&) {
        if (!m_perdida) {
            m_perdida = true;
            m_motivoDaPerda = motivo;
        }
        throw;
    }
}

template <class F> auto Sessao::umaVezMais(const QString& sql, const QString& fonte, F&& passo) -> decltype(passo())
{
    if (!std::exchange(m_aEstrear, false) || m_emTransacao)
        return passo();
    // The server may run a write whose link falls before its reply: it is
    // sent on a link just proved, and never again.
    if (!sql.isEmpty() && !TextoSql::soLe(sql)) {
        provarLigacao(sql, fonte);
        return passo();
    }
    try {
        return passo();
    } catch (const Erro&) {
        // A server that did not answer in time is not asked twice.
        if (!m_perdida || prazoEsgotado())
            throw;
    }
    renovar();
    return passo();
}

void Sessao::provarLigacao(const QString& sql, const QString& fonte)
{
    try {
        const QScopedValueRollback emNomeDe(m_provaDe, sql);
        executarNaCamada({QStringLiteral("SELECT 1")}, fonte);
    } catch (const Erro&) {
        if (m_perdida && !prazoEsgotado()) {
            renovar();
            return;
        }
        Erro e = Erro::atual();
        e.setDescricao(e.descricao() + QStringLiteral(" A instrução não foi enviada ao banco: nada dela foi gravado."));
        throw e;
    }
}

bool Sessao::rodar(Instrucao& instrucao)
{
    vaiExecutar(instrucao);
    return instrucao.executar();
}

std::unique_ptr<Instrucao> Sessao::novaInstrucaoEntre(const QStringList& antes, const QString& sql,
                                                      const QStringList& depois)
{
    Q_ASSERT(antes.isEmpty() && depois.isEmpty());
    return novaInstrucao(sql, false);
}

QByteArray Sessao::executarNaCamada(const QStringList& instrucoes, const QString& fonte)
{
    exigirViva(fonte);
    const std::unique_ptr<Instrucao> q = novaInstrucaoEntre({}, instrucoes.first(), instrucoes.mid(1));
    if (!q->preparar() || !q->executar())
        throw falha(*q, instrucoes.first(), fonte);
    const QByteArray etiqueta = q->etiqueta();
    q->terminar();
    if (q->falhou())
        throw falha(*q, instrucoes.join(QStringLiteral("; ")), fonte);
    return etiqueta;
}

void Sessao::executarDireto(const QString& sql, const QString& fonte)
{
    executarNaCamada({sql}, fonte);
    // A setting made now must outlive a later statement's undoing.
    if (m_ponto == Ponto::Novo)
        m_ponto = Ponto::Usado;
}

// PostgreSQL aborts the whole transaction at a failed statement; under a
// savepoint only the statement is undone, as SQLite does, so a caller that
// catches a statement's failure goes on in its transaction on either engine. Each
// statement gets a savepoint of its own, made with the round trip before it
// when that could carry it.
QStringList Sessao::pontoNovo() const
{
    switch (m_ponto) {
    case Ponto::Nenhum: return {criarPonto};
    case Ponto::Novo: return {};
    case Ponto::Usado: return {soltarPonto, criarPonto};
    }
    return {};
}

void Sessao::voltarAoPonto(const QString& fonte)
{
    m_ponto = Ponto::Nenhum;
    try {
        executarNaCamada({voltarPonto}, fonte);
        m_ponto = Ponto::Novo;
    } catch (...) {
        // The statement's own failure is the one to report.
    }
}

template <class F> auto Sessao::protegido(const QString& fonte, F&& passo) -> decltype(passo())
{
    if (!m_emTransacao || !protegeInstrucoes())
        return passo();
    if (m_ponto != Ponto::Novo) {
        executarNaCamada(pontoNovo(), fonte);
        m_ponto = Ponto::Novo;
    }
    try {
        if constexpr (std::is_void_v<decltype(passo())>) {
            passo();
            m_ponto = Ponto::Usado;
        } else {
            auto resultado = passo();
            m_ponto = Ponto::Usado;
            return resultado;
        }
    } catch (...) {
        voltarAoPonto(fonte);
        throw;
    }
}

int Sessao::avulsaDoPrograma(const QString& sql, const std::function<void(LeitorDeLinhas&)>* ler,
                             const QString& fonte)
{
    exigirViva(fonte);
    // Kept statements the server lets go of would name none there, and the
    // driver's own letting go of one, failing, would abort the transaction
    // outside any savepoint: they go first, while they are there.
    if (TextoSql::soltaPreparadas(sql))
        instrucoes().esquecerTodas();
    const bool protege = m_emTransacao && protegeInstrucoes();
    const std::unique_ptr<Instrucao> q =
        protege ? novaInstrucaoEntre(pontoNovo(), sql, {soltarPonto, criarPonto}) : novaInstrucao(sql, false);
    int linhas = 0;
    try {
        if (!q->preparar() || !rodar(*q))
            throw falha(*q, sql, fonte);
        linhas = q->linhasAlteradas();
        // Rows arrive one by one: a failure met after the first (the link
        // falling included) ends the reading, and must not pass for the end
        // of the rows.
        if (ler) {
            (*ler)(*q);
            if (q->falhou())
                throw falha(*q, sql, fonte);
        }
        // Every result is read: a failure after the first is the text's.
        q->terminar();
        if (q->falhou())
            throw falha(*q, sql, fonte);
    } catch (...) {
        if (protege)
            voltarAoPonto(fonte);
        throw;
    }
    if (protege)
        m_ponto = Ponto::Novo;
    return linhas;
}

void Sessao::recusarControle(const QString& sql, const QString& fonte) const
{
    using Tipo = TextoSql::Controle::Tipo;
    const TextoSql::Controle controle = TextoSql::controle(sql, m_motor);
    // A savepoint nests in the connection's transaction; the server refuses
    // one outside it itself.
    if (controle.tipo == Tipo::Nenhum || (controle.tipo == Tipo::Ponto && (m_emTransacao || m_motor != Motor::SQLite))) {
        recusarBarraEmTextoSimples(sql, fonte);
        return;
    }
    const QString instrucao = TextoSql::resumo(controle.instrucao);
    QString motivo;
    switch (controle.tipo) {
    case Tipo::Transacao:
        motivo = QStringLiteral("controla a transação, que é da conexão (BeginTrans, CommitTrans e RollbackTrans)");
        break;
    case Tipo::Ponto:
        motivo = QStringLiteral("abriria uma transação fora da conexão: um ponto de salvamento só vale dentro de "
                                "BeginTrans");
        break;
    case Tipo::PontoDaCamada:
        motivo = QStringLiteral("usa um ponto de salvamento da conexão, sob o qual ela executa cada instrução e "
                                "cada texto de várias (vexo_texto e vexo_instrucao são dela)");
        break;
    default:
        motivo = QStringLiteral("troca linhas direto com o programa (COPY ... FROM STDIN ou TO STDOUT), o que a "
                                "conexão não atende");
    }
    throw Erro(ErroAdo::ErroNoComando,
               QStringLiteral("A instrução \"%1\" %2: nada foi enviado ao banco %3.").arg(instrucao, motivo, m_local),
               fonte);
}

// The server would end such a value at the quote after the backslash, and
// read what the layer read as a value as statements: a COMMIT, a COPY.
void Sessao::recusarBarraEmTextoSimples(const QString& sql, const QString& fonte) const
{
    // A lost session sends nothing, and says why.
    if (m_perdida || !barraEscapaTextoSimples())
        return;
    const QString instrucao = TextoSql::barraEmTextoSimples(sql);
    if (instrucao.isEmpty())
        return;
    throw Erro(ErroAdo::ErroNoComando,
               QStringLiteral("A instrução \"%1\" traz uma barra invertida num texto entre aspas simples sem E, que a "
                              "sessão do banco %2 lê como escape (standard_conforming_strings = off), e assim leria o "
                              "resto do texto de outro modo que a conexão: nada foi enviado ao banco %2. Um valor com "
                              "barra vai num texto E'...', a barra dobrada.")
                   .arg(TextoSql::resumo(instrucao), m_local),
               fonte);
}

template <class F> auto Sessao::conferido(const QString& sql, const QString& fonte, F&& passo) -> decltype(passo())
{
    if constexpr (std::is_void_v<decltype(passo())>) {
        conferido(sql, fonte, [&] {
            passo();
            return true;
        });
    } else {
        std::optional<decltype(passo())> resultado;
        m_desfezATransacao = false;
        try {
            resultado.emplace(passo());
        } catch (...) {
            // The statement's own failure is told, and what it did to the
            // transaction after it.
            const QString dito = acertarTransacao(sql, true, fonte);
            if (dito.isEmpty())
                throw;
            Erro e = Erro::atual();
            e.setDescricao(e.descricao() + QLatin1Char(' ') + dito);
            throw e;
        }
        if (const QString dito = acertarTransacao(sql, false, fonte); !dito.isEmpty())
            throw Erro(m_emTransacao ? ErroAdo::TransacaoPerdida : ErroAdo::ErroNoComando, dito, fonte);
        return *std::move(resultado);
    }
}

// The reader of statements refuses the transaction's control; the engine's
// own word on its transaction guards every other way a statement could open
// or end one (SQLite undoes the whole transaction at a full disk, say).
QString Sessao::acertarTransacao(const QString& sql, bool falhou, const QString& fonte)
{
    if (m_perdida || m_encerradaFora)
        return {};
    if (const QString ajuste = ajusteTrocado(); !ajuste.isEmpty())
        return desajustada(sql, ajuste, fonte);
    const std::optional<bool> noMotor = transacaoNoMotor();
    if (!noMotor || *noMotor == m_emTransacao)
        return {};
    const QString instrucao = TextoSql::resumo(sql);
    if (m_emTransacao) {
        m_encerradaFora = true;
        // Only a failure of a kind the engine answers by undoing the whole
        // transaction, a statement alone, leaves nothing of it; any other
        // ending met after a statement, the failed one or one before it in
        // the text, may have stored it.
        const bool desfeita = falhou && m_desfezATransacao && TextoSql::instrucoes(sql, m_motor).size() <= 1;
        m_comoEncerrada =
            desfeita ? QStringLiteral("foi desfeita inteira pelo banco %1 na falha da instrução \"%2\": nada dela "
                                      "foi gravado")
                           .arg(m_local, instrucao)
                     : QStringLiteral("foi encerrada no banco %1 fora da conexão, %2 \"%3\": o que ela fez até ali "
                                      "pode ter sido gravado ou desfeito pelo banco")
                           .arg(m_local, falhou ? QStringLiteral("ao falhar a instrução") : QStringLiteral("pela instrução"),
                                instrucao);
        return transacaoEncerrada(fonte).descricao();
    }
    try {
        executarDireto(QStringLiteral("ROLLBACK"), fonte);
        restaurarAposCancelar();
    } catch (const Erro&) {
        // Left inside it, the handle is never kept for another open.
    }
    return QStringLiteral("A instrução \"%1\" abriu uma transação no banco %2 fora da conexão (só BeginTrans "
                          "abre uma): ela foi desfeita, e nada do que a instrução fez foi gravado.")
        .arg(instrucao, m_local);
}

// A text written for the settings the layer set would be read otherwise
// now (a quote's backslash, a date's order): nothing more is sent.
QString Sessao::desajustada(const QString& sql, const QString& ajuste, const QString& fonte)
{
    const QString instrucao = TextoSql::resumo(sql);
    try {
        if (motorEmTransacao())
            executarDireto(QStringLiteral("ROLLBACK"), fonte);
    } catch (const Erro&) {
        // Given up, the session logs out, and the server undoes it then.
    }
    m_perdida = true;
    m_deixada = true;
    m_motivoDaPerda = QStringLiteral("a instrução \"%1\" mudou o ajuste %2 da sessão, com o qual a conexão escreve e "
                                     "lê os textos")
                          .arg(instrucao, ajuste);
    if (!m_emTransacao)
        return QStringLiteral("A instrução \"%1\" mudou o ajuste %2 da sessão no banco %3, com o qual a conexão "
                              "escreve e lê os textos: o que ela fez pode ter sido gravado, e a conexão foi fechada "
                              "sem enviar mais nada.")
            .arg(instrucao, ajuste, m_local);
    m_encerradaFora = true;
    m_comoEncerrada = QStringLiteral("foi desfeita no banco %1, e nada dela foi gravado: a instrução \"%2\" mudou o "
                                     "ajuste %3 da sessão, com o qual a conexão escreve e lê os textos")
                          .arg(m_local, instrucao, ajuste);
    return transacaoEncerrada(fonte).descricao();
}

void Sessao::executar(const QString& sql, const QString& fonte)
{
    recusarControle(sql, fonte);
    conferido(sql, fonte, [&] {
        umaVezMais(sql, fonte, [&] { avulsaDoPrograma(sql, nullptr, fonte); });
    });
}

void Sessao::mudarCommandTimeout(int segundos)
{
    umaVezMais({}, {}, [&] { aplicarCommandTimeout(segundos); });
}

Instrucao& Sessao::preparado(const QString& sql, const QString& fonte)
{
    if (Instrucao* guardada = instrucoes().achar(sql))
        return *guardada;
    std::unique_ptr<Instrucao> nova = novaInstrucao(sql, true);
    if (!nova->preparar())
        throw falha(*nova, sql, fonte);
    return instrucoes().guardar(sql, std::move(nova));
}

void Sessao::esquecer(const QString& sql)
{
    instrucoes().esquecer(sql);
}

// A kept statement the server let go of means a statement the layer could
// not read (a block, a function) let go of them all, maybe: every one is
// forgotten. The driver then lets go of each on the server, where those
// already gone fail: inside a transaction, outside any savepoint that would
// abort it, so it is rolled back to the statement's savepoint once more.
void Sessao::esquecerAposFalha(const QString& sql, const QString& fonte)
{
    if (!m_instrucaoSolta) {
        esquecer(sql);
        return;
    }
    instrucoes().esquecerTodas();
    if (m_emTransacao && protegeInstrucoes() && m_ponto == Ponto::Novo)
        voltarAoPonto(fonte);
}

bool Sessao::guardaConsulta(const QString& sql, bool comValores) const
{
    return comValores
           || (guardaLeiturasSemValores() && TextoSql::ehLeitura(sql) && TextoSql::instrucoes(sql, m_motor).size() == 1);
}

std::shared_ptr<const DescricaoDeColunas> Sessao::descricaoGuardada(const QString& sql) const
{
    return instrucoes().descricao(sql);
}

void Sessao::guardarDescricao(const QString& sql, std::shared_ptr<const DescricaoDeColunas> descricao)
{
    instrucoes().guardarDescricao(sql, std::move(descricao));
}

void Sessao::consultar(const QString& sql, const QList<QVariant>& valores,
                       const std::function<void(LeitorDeLinhas&)>& ler, const QString& fonte)
{
    exigirViva(fonte);
    recusarControle(sql, fonte);
    if (!valores.isEmpty())
        recusarOutrasInstrucoes(sql, fonte);
    conferido(sql, fonte, [&] {
        umaVezMais(sql, fonte, [&] { consultarNaLigacao(sql, valores, ler, fonte); });
    });
}

// A query with values is prepared, and a prepared statement is one: the
// server refuses to prepare a text of several, SQLite's compiler would take
// its first statement alone. It is refused before anything is sent.
void Sessao::recusarOutrasInstrucoes(const QString& sql, const QString& fonte) const
{
    const QStringList instrucoes = TextoSql::instrucoes(sql, m_motor);
    if (instrucoes.size() <= 1)
        return;
    throw Erro(ErroAdo::ErroNoComando,
               QStringLiteral("A consulta com valores \"%1\" traz no mesmo texto %2 instruções, a segunda \"%3\": "
                              "uma consulta com valores é uma instrução só, e nada foi enviado ao banco %4.")
                   .arg(TextoSql::resumo(instrucoes.first()), QString::number(instrucoes.size()),
                        TextoSql::resumo(instrucoes[1]), m_local),
               fonte);
}

void Sessao::consultarNaLigacao(const QString& sql, const QList<QVariant>& valores,
                                const std::function<void(LeitorDeLinhas&)>& ler, const QString& fonte)
{
    if (!guardaConsulta(sql, !valores.isEmpty())) {
        avulsaDoPrograma(sql, &ler, fonte);
        return;
    }
    const auto preparadaELida = [&] {
        try {
            protegido(fonte, [&] {
                Instrucao& q = preparado(sql, fonte);
                q.vincular(valores);
                if (!rodar(q))
                    throw falha(q, sql, fonte);
                ler(q);
                if (q.falhou())
                    throw falha(q, sql, fonte);
                q.terminar();
                if (q.falhou())
                    throw falha(q, sql, fonte);
            });
        } catch (...) {
            esquecerAposFalha(sql, fonte);
            throw;
        }
    };
    m_planoObsoleto = false;
    m_instrucaoSolta = false;
    try {
        preparadaELida();
        return;
    } catch (const Erro&) {
        if (!m_planoObsoleto && !m_instrucaoSolta)
            throw;
    }
    // Another connection changed the schema since the statement was
    // prepared, or the server let go of it; nothing was read, so it is
    // prepared again and read once more.
    preparadaELida();
}

int Sessao::executarPreparado(const QString& sql, const QList<QVariant>& valores, const QString& fonte)
{
    exigirViva(fonte);
    recusarControle(sql, fonte);
    // A statement the engine cannot prepare runs once, as text.
    const bool avulsa = valores.isEmpty() && !preparavel(sql);
    return conferido(sql, fonte, [&] {
        return umaVezMais(sql, fonte, [&] {
            return avulsa ? avulsaDoPrograma(sql, nullptr, fonte) : executarNaLigacao(sql, valores, fonte);
        });
    });
}

int Sessao::executarNaLigacao(const QString& sql, const QList<QVariant>& valores, const QString& fonte)
{
    const auto preparadaERodada = [&] {
        try {
            return protegido(fonte, [&] {
                Instrucao& q = preparado(sql, fonte);
                q.vincular(valores);
                if (!rodar(q))
                    throw falha(q, sql, fonte);
                const int linhas = q.linhasAlteradas();
                q.terminar();
                if (q.falhou())
                    throw falha(q, sql, fonte);
                return linhas;
            });
        } catch (...) {
            // A failed statement is prepared again next time (the table may have changed).
            esquecerAposFalha(sql, fonte);
            throw;
        }
    };
    m_instrucaoSolta = false;
    try {
        return preparadaERodada();
    } catch (const Erro&) {
        if (!m_instrucaoSolta)
            throw;
    }
    // The server had let go of the statement, which ran nothing there.
    return preparadaERodada();
}

void Sessao::iniciarTransacao(const QString& fonte)
{
    exigirViva(fonte);
    if (m_emTransacao)
        throw Erro(ErroAdo::TransacaoJaAtiva,
                   QStringLiteral("Já há uma transação em andamento no banco %1.").arg(m_local), fonte);
    // The first statement's savepoint goes with the BEGIN.
    QStringList inicio{comandoInicio()};
    if (protegeInstrucoes())
        inicio << criarPonto;
    umaVezMais({}, fonte, [&] { executarNaCamada(inicio, fonte); });
    m_emTransacao = true;
    m_ponto = protegeInstrucoes() ? Ponto::Novo : Ponto::Nenhum;
}

void Sessao::gravarTransacao(const QString& fonte)
{
    if (!m_emTransacao) {
        exigirViva(fonte);
        throw Erro(ErroAdo::SemTransacao,
                   QStringLiteral("Não há transação em andamento para gravar no banco %1.").arg(m_local), fonte);
    }
    try {
        // A COMMIT with no transaction on the server is only a warning there.
        if (!m_encerradaFora && transacaoNoMotor() == false) {
            m_encerradaFora = true;
            m_comoEncerrada = QStringLiteral("foi encerrada no banco %1 fora da conexão: o que ela fez pode ter sido "
                                             "gravado ou desfeito pelo banco")
                                  .arg(m_local);
        }
        exigirViva(fonte);
        // A transaction that a failure outside the statements' savepoints
        // aborted (the driver's own statements have none) is rolled back by
        // the server at the COMMIT, which it answers as a ROLLBACK.
        if (executarNaCamada({QStringLiteral("COMMIT")}, fonte) == "ROLLBACK")
            throw transacaoDesfeita(fonte);
    } catch (...) {
        // A failed commit ends the transaction, whatever the engine made of
        // it: the next begin must begin one.
        try {
            terminarTransacao(fonte);
        } catch (...) {
            // The commit's failure is the one to report.
        }
        throw;
    }
    m_emTransacao = false;
    m_ponto = Ponto::Nenhum;
}

void Sessao::cancelarTransacao(const QString& fonte)
{
    if (!m_emTransacao)
        throw Erro(ErroAdo::SemTransacao,
                   QStringLiteral("Não há transação em andamento para cancelar no banco %1.").arg(m_local), fonte);
    terminarTransacao(fonte);
}

void Sessao::terminarTransacao(const QString& fonte)
{
    // With the link gone the server has undone the transaction already, and
    // at some failures (a full disk, a refused commit) the engine itself.
    const bool desfazer = !m_perdida && motorEmTransacao();
    m_emTransacao = false;
    m_encerradaFora = false;
    m_comoEncerrada.clear();
    m_ponto = Ponto::Nenhum;
    try {
        if (desfazer)
            executarDireto(QStringLiteral("ROLLBACK"), fonte);
    } catch (const Erro&) {
        if (!m_perdida)
            throw;
    }
    if (!m_perdida)
        restaurarAposCancelar();
}

}  // namespace db
