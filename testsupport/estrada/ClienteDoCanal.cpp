/*
 * Sends JSON requests over a local socket and turns the answers into plain values for a test.
 * Every request passes through pedir, which pairs one written line with one read line and reports
 * its own failures in the same shape as the program's refusals. Actions go through agir, which
 * repeats a request while its control is not there yet, whereas readings call pedir once and show
 * the state of that moment. conectar has to come first, because it also stores the path that pedir
 * reconnects to.
 */
#include "ClienteDoCanal.h"

#include "EsperaComPrazo.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

namespace teste {

namespace {

const QString Erro = QStringLiteral("erro");

// The program refuses these before it queues the action, so the action can
// be asked again.
bool aindaNaoMostrado(const QString& erro)
{
    // The match is on the start of the program's message, so these two texts must stay equal to
    // what the program sends. Any other error ends the retry in agir.
    return erro.startsWith(QStringLiteral("controle ausente: ")) ||
           erro.startsWith(QStringLiteral("controle invisível: "));
}

QJsonObject falha(const QString& erro)
{
    return {{QStringLiteral("ok"), false}, {Erro, erro}};
}
}  // namespace

ClienteDoCanal::ClienteDoCanal(int prazoDaRespostaMs)
    : m_prazoDaResposta(prazoDaRespostaMs)
{
}

bool ClienteDoCanal::conectar(const QString& caminho, int prazoMs)
{
    // A connection to a program that was killed still looks connected here.
    m_caminho = caminho;
    // Each attempt begins with abort, so a socket left half connected by the attempt before cannot
    // block the new one.
    return esperarAte([&] {
        m_socket.abort();
        m_socket.connectToServer(caminho);
        return m_socket.waitForConnected(200);
    }, prazoMs);
}

QJsonObject ClienteDoCanal::pedir(const QJsonObject& pedido)
{
    // The request is not written at all here, so the caller knows the program has not seen it.
    if (m_socket.state() != QLocalSocket::ConnectedState)
        return falha(QStringLiteral("canal desligado"));
    m_socket.write(QJsonDocument(pedido).toJson(QJsonDocument::Compact) + '\n');
    m_socket.flush();
    const QDeadlineTimer prazo(m_prazoDaResposta);
    // The buffer is tested before waiting, because the whole answer may already have arrived. The
    // waits are short slices so that a lost connection or the deadline is noticed soon.
    while (!m_socket.canReadLine()) {
        if (prazo.hasExpired() || m_socket.state() != QLocalSocket::ConnectedState) {
            // The answer may still come: on a new connection it cannot be
            // taken for the next request's.
            m_socket.abort();
            m_socket.connectToServer(m_caminho);
            // The result is not checked: if the reconnection fails, the next pedir finds the
            // socket unconnected and answers "canal desligado".
            m_socket.waitForConnected(m_prazoDaResposta);
            return falha(QStringLiteral("o canal não respondeu"));
        }
        m_socket.waitForReadyRead(100);
    }
    const QJsonDocument resposta = QJsonDocument::fromJson(m_socket.readLine());
    return resposta.isObject() ? resposta.object() : falha(QStringLiteral("resposta ilegível"));
}

QJsonObject ClienteDoCanal::passo(const QString& acao, const QString& controle, const QString& texto)
{
    return {{QStringLiteral("acao"), acao}, {QStringLiteral("controle"), controle}, {QStringLiteral("texto"), texto}};
}

QString ClienteDoCanal::agir(const QJsonObject& pedido)
{
    QString erro;
    esperarAte([&] {
        const QJsonObject resposta = pedir(pedido);
        // Each attempt overwrites erro, so what is returned belongs to the last one. If the
        // control never appears, the caller gets "controle ausente: ..." once the time is up. A
        // request that went unanswered is not repeated, since the program may have taken it and a
        // second click would act twice.
        erro = resposta.value(QStringLiteral("ok")).toBool() ? QString() : resposta.value(Erro).toString();
        return !aindaNaoMostrado(erro);
    }, m_prazoDaResposta);  // a window opened by the step before may not be built or shown yet
    return erro;
}

QString ClienteDoCanal::clicar(const QString& controle)
{
    return agir(passo(QStringLiteral("clicar"), controle));
}

QString ClienteDoCanal::teclas(const QString& controle, const QString& texto)
{
    return agir(passo(QStringLiteral("teclas"), controle, texto));
}

QString ClienteDoCanal::tecla(const QString& controle, const QString& tecla)
{
    return agir(passo(QStringLiteral("tecla"), controle, tecla));
}

QString ClienteDoCanal::escrever(const QString& controle, const QString& texto)
{
    return agir(passo(QStringLiteral("escrever"), controle, texto));
}

QString ClienteDoCanal::selecionar(const QString& controle, const QString& texto)
{
    return agir(passo(QStringLiteral("selecionar"), controle, texto));
}

QString ClienteDoCanal::fechar(const QString& controle)
{
    return agir(passo(QStringLiteral("fechar"), controle));
}

QString ClienteDoCanal::menu(const QString& nome)
{
    return agir({{QStringLiteral("acao"), QStringLiteral("menu")}, {QStringLiteral("nome"), nome}});
}

QString ClienteDoCanal::responder(const QString& dialogo, const QJsonArray& passos)
{
    return agir({{QStringLiteral("acao"), QStringLiteral("responder")},
                 {QStringLiteral("dialogo"), dialogo},
                 {QStringLiteral("passos"), passos}});
}

QString ClienteDoCanal::responderCaixa(const QString& botao)
{
    // The box is answered with a list of a single step, in the same form as any other dialog.
    return responder(QStringLiteral("CaixaMensagem"), {passo(QStringLiteral("clicar"), botao)});
}

ClienteDoCanal::Leitura ClienteDoCanal::ler(const QString& controle)
{
    const QJsonObject r = pedir(passo(QStringLiteral("ler"), controle));
    // On failure only erro is filled. The fields left out keep their defaults, so parte is -1 and
    // assentado is false, and a loop waiting for a settled control goes on waiting.
    if (!r.value(QStringLiteral("ok")).toBool())
        return {r.value(Erro).toString(), {}, {}, false, false};
    return {{}, r.value(QStringLiteral("nome")).toString(), r.value(QStringLiteral("texto")).toString(), r.value(QStringLiteral("habilitado")).toBool(),
            r.value(QStringLiteral("visivel")).toBool(), r.value(QStringLiteral("parte")).toInt(-1),
            r.value(QStringLiteral("assentado")).toBool()};
}

QStringList ClienteDoCanal::janelas()
{
    QStringList nomes;
    // A failed request has no "janelas" key and yields an empty list, the same as a program with
    // no visible window.
    for (const QJsonValue& j : pedir({{QStringLiteral("acao"), QStringLiteral("janelas")}})
                                   .value(QStringLiteral("janelas"))
                                   .toArray())
        if (j.toObject().value(QStringLiteral("visivel")).toBool())
            nomes << j.toObject().value(QStringLiteral("nome")).toString();
    return nomes;
}

QJsonArray ClienteDoCanal::dialogos()
{
    return pedir({{QStringLiteral("acao"), QStringLiteral("dialogos")}}).value(QStringLiteral("dialogos")).toArray();
}

QStringList ClienteDoCanal::dialogosSemResposta()
{
    QStringList sem;
    for (const QJsonValue& d : dialogos())
        if (!d.toObject().value(QStringLiteral("respondido")).toBool())
            sem << d.toObject().value(QStringLiteral("nome")).toString() + QStringLiteral(": ")
                       + d.toObject().value(QStringLiteral("texto")).toString();
    return sem;
}

qsizetype ClienteDoCanal::respostasPendentes()
{
    // The failure object lacks "pendentes", so -1 means the count is unknown, while 0 means that
    // every queued answer was used.
    return pedir({{QStringLiteral("acao"), QStringLiteral("dialogos")}}).value(QStringLiteral("pendentes")).toInt(-1);
}

QJsonArray ClienteDoCanal::errosAdiados()
{
    return pedir({{QStringLiteral("acao"), QStringLiteral("dialogos")}}).value(QStringLiteral("erros")).toArray();
}

}  // namespace teste
