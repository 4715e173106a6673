/*
 * Plays a cheque service over local TCP, for clients that need scripted replies. Bytes from a
 * connection gather until they form a whole request, which is journalled and takes the next
 * scripted answer, or the default when the script is empty. The answer's pieces then go out on
 * timers, so nothing here blocks and the owning thread's event loop must run for anything to be
 * received or sent. The static helpers build answers and the reply texts to put in them.
 */
#include "SimuladorConsultaCheque.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr char retorno = '\r';

// A Serasa request: "RE01" at its head, closed by the "X" of its last field.
bool serasaCompleto(const QByteArray& bytes)
{
    // The length is tested too because a partial read may happen to end in "X": 100 bytes ending
    // that way are still held as unfinished.
    return bytes.startsWith("RE01") && bytes.size() >= 290 && bytes.endsWith('X');
}

QString campo(const char* tag, const QString& valor)
{
    // The tag and its value are joined with no separator: "R04" with "N" gives "##R04N".
    return QStringLiteral("##") + QLatin1String(tag) + valor;
}

QString pagina(const QString& documento, const QString& cmc7, const QString& html)
{
    return campo("H07", documento) + campo("H15", cmc7) + campo("HTM", html);
}
}  // namespace

SimuladorConsultaCheque::SimuladorConsultaCheque(QObject* pai)
    : QObject(pai), m_servidor(new QTcpServer(this)), m_padrao(silencio())
{
    connect(m_servidor, &QTcpServer::newConnection, this, &SimuladorConsultaCheque::aceitar);
    // Port 0 lets the system pick a free one, which porta() reports while the server is listening.
    // Once parar() has run it returns 0, so read it beforehand.
    m_servidor->listen(QHostAddress::LocalHost, 0);
}

SimuladorConsultaCheque::~SimuladorConsultaCheque()
{
    for (int d : m_descritores)
        ::close(d);
}

quint16 SimuladorConsultaCheque::porta() const
{
    return m_servidor->serverPort();
}

void SimuladorConsultaCheque::parar()
{
    m_servidor->close();
}

quint16 SimuladorConsultaCheque::portaSemAceitar()
{
    // A plain socket is used because QTcpServer would accept the connections by itself. The
    // descriptors stay open until the destructor, which keeps the queue full for the object's
    // lifetime.
    const int escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    m_descritores.push_back(escuta);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(escuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
    ::listen(escuta, 0);
    // The bind asked for port 0, so the number chosen must be read back before the clients below
    // can connect to it.
    socklen_t tamanho = sizeof endereco;
    ::getsockname(escuta, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    // Connections nobody accepts fill the queue; later ones wait for room.
    for (int i = 0; i < 4; ++i) {
        // Made non-blocking before connecting; otherwise a connection that finds the queue full
        // would hold up this thread.
        const int cliente = ::socket(AF_INET, SOCK_STREAM, 0);
        m_descritores.push_back(cliente);
        ::fcntl(cliente, F_SETFL, O_NONBLOCK);
        ::connect(cliente, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
    }
    return ntohs(endereco.sin_port);
}

void SimuladorConsultaCheque::roteirizar(const Resposta& resposta)
{
    m_roteiro.push_back(resposta);
}

void SimuladorConsultaCheque::aceitar()
{
    // One signal may stand for several waiting connections, so the loop takes them until none is
    // left.
    while (QTcpSocket* conexao = m_servidor->nextPendingConnection()) {
        connect(conexao, &QTcpSocket::readyRead, this, [this, conexao] { receber(conexao); });
        connect(conexao, &QTcpSocket::disconnected, conexao, &QObject::deleteLater);
    }
}

void SimuladorConsultaCheque::receber(QTcpSocket* conexao)
{
    // A request may arrive over several reads. The unfinished part is kept on the socket itself,
    // so connections do not mix their bytes.
    QByteArray entrada = conexao->property("entrada").toByteArray() + conexao->readAll();
    if (!entrada.endsWith(retorno) && !serasaCompleto(entrada)) {
        conexao->setProperty("entrada", entrada);
        return;
    }
    conexao->setProperty("entrada", QByteArray());
    m_pedidos.append(entrada);
    // A scripted answer is spent when a request is complete, not when a client connects or sends
    // part of one.
    Resposta resposta = m_padrao;
    if (!m_roteiro.empty()) {
        resposta = m_roteiro.front();
        m_roteiro.pop_front();
    }
    responder(conexao, resposta);
}

void SimuladorConsultaCheque::responder(QTcpSocket* conexao, const Resposta& resposta)
{
    // The timers can fire after the client has left and its socket has been deleted; the guarded
    // pointer is then null and the piece is dropped.
    QPointer<QTcpSocket> alvo(conexao);
    // Times add up from now: with a delay of 200, an interval of 10 and three pieces, they leave
    // at 200, 210 and 220 ms, and a drop would follow at 230.
    int quando = resposta.atrasoMs;
    for (const QByteArray& pedaco : resposta.pedacos) {
        QTimer::singleShot(quando, this, [alvo, pedaco] {
            if (alvo && alvo->state() == QAbstractSocket::ConnectedState) {
                alvo->write(pedaco);
                // Pushes the piece out at once, so that it does not wait to be sent together with
                // the next.
                alvo->flush();
            }
        });
        quando += resposta.intervaloMs;
    }
    if (resposta.derrubarAoFim)
        QTimer::singleShot(quando, this, [alvo] {
            if (alvo)
                alvo->disconnectFromHost();
        });
}

SimuladorConsultaCheque::Resposta SimuladorConsultaCheque::texto(const QString& resposta)
{
    return emPedacos({resposta});
}

SimuladorConsultaCheque::Resposta SimuladorConsultaCheque::emPedacos(const QStringList& pedacos)
{
    Resposta r;
    for (const QString& p : pedacos)
        r.pedacos.append(p.toLatin1());
    return r;
}

SimuladorConsultaCheque::Resposta SimuladorConsultaCheque::silencio()
{
    // No pieces and no drop: the request is journalled and the connection stays open, leaving the
    // client to its own timeout.
    return {};
}

SimuladorConsultaCheque::Resposta SimuladorConsultaCheque::atrasada(const QString& resposta, int atrasoMs)
{
    Resposta r = texto(resposta);
    r.atrasoMs = atrasoMs;
    return r;
}

SimuladorConsultaCheque::Resposta SimuladorConsultaCheque::quedaNoMeio(const QString& parte)
{
    Resposta r = texto(parte);
    r.derrubarAoFim = true;
    return r;
}

QString SimuladorConsultaCheque::liberado(const QString& autorizacao, const QString& documento, const QString& cmc7,
                                          const QString& html)
{
    return campo("R04", QStringLiteral("N")) + campo("R05", QStringLiteral("N")) + campo("R01", autorizacao)
           + pagina(documento, cmc7, html) + QLatin1Char(retorno);
}

QString SimuladorConsultaCheque::restricoes(const QString& r04, const QString& r05, const QString& texto,
                                            const QString& documento, const QString& cmc7, const QString& html)
{
    return campo("R04", r04) + campo("R05", r05) + campo("STR", texto) + pagina(documento, cmc7, html)
           + QLatin1Char(retorno);
}

QString SimuladorConsultaCheque::furtado(const QString& documento, const QString& cmc7)
{
    return restricoes(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral(" - CHEQUE COM OCORRENCIA DE FURTO"),
                      documento, cmc7, QStringLiteral("<p>furto</p>"));
}

QString SimuladorConsultaCheque::erro(const QString& documento, const QString& cmc7, const QString& html)
{
    return campo("R08", QStringLiteral("1")) + pagina(documento, cmc7, html) + QLatin1Char(retorno);
}

QByteArray SimuladorConsultaCheque::semSenha(QByteArray pedido)
{
    // Offsets count from zero, so 13 is the 14th byte. Eight bytes replace eight, which keeps
    // later fields in place, and the journalled request is untouched because the argument is a
    // copy.
    const qsizetype inicio = pedido.startsWith("RE01") ? 28 : 13;
    if (pedido.size() >= inicio + 8)
        pedido.replace(inicio, 8, QByteArray(8, '*'));
    return pedido;
}
