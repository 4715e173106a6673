#include "SocketConsultaCheque.h"

#include "Erro.h"
#include "Relogio.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int rodadaMs = 50;
constexpr int32_t TrocaEmAndamento = ErroNumero::RegraDeNegocio;

// The numbers the services' socket reported its failures with.
int32_t numeroDoSocket(QAbstractSocket::SocketError erro)
{
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError: return 10061;
    case QAbstractSocket::RemoteHostClosedError: return 10053;
    case QAbstractSocket::HostNotFoundError: return 11001;
    case QAbstractSocket::SocketTimeoutError: return 10060;
    case QAbstractSocket::NetworkError: return 10050;
    default: return 10054;
    }
}
}  // namespace

SocketConsultaCheque& SocketConsultaCheque::doProcesso()
{
    // Lives as long as the process: the connection outlives every provider.
    static SocketConsultaCheque* socket = new SocketConsultaCheque;
    return *socket;
}

SocketConsultaCheque::SocketConsultaCheque() : m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError erro) {
        m_falha = numeroDoSocket(erro);
        m_descricaoDaFalha = m_socket->errorString();
    });
}

int SocketConsultaCheque::estado() const
{
    switch (m_socket->state()) {
    case QAbstractSocket::UnconnectedState: return Fechado;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState: return Conectando;
    case QAbstractSocket::ConnectedState: return Conectado;
    case QAbstractSocket::ClosingState: return Fechando;
    default: return Aberto;
    }
}

void SocketConsultaCheque::conectar(const QString& host, int16_t porta)
{
    m_falha = 0;
    m_descricaoDaFalha.clear();
    m_socket->connectToHost(host, static_cast<quint16>(porta));
}

void SocketConsultaCheque::enviar(const QByteArray& bytes)
{
    m_socket->write(bytes);
}

QByteArray SocketConsultaCheque::receber()
{
    return m_socket->readAll();
}

void SocketConsultaCheque::fechar()
{
    m_socket->abort();
}

QString SocketConsultaCheque::ipRemoto() const
{
    const QHostAddress endereco = m_socket->peerAddress();
    bool ipv4 = false;
    const quint32 v4 = endereco.toIPv4Address(&ipv4);
    return ipv4 ? QHostAddress(v4).toString() : endereco.toString();
}

void SocketConsultaCheque::esperarRodada()
{
    Relogio::atual().cederInterface();
    if (m_socket->bytesAvailable() > 0)
        return;
    QEventLoop laco;
    QTimer prazo;
    prazo.setSingleShot(true);
    connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
    connect(m_socket, &QIODevice::readyRead, &laco, &QEventLoop::quit);
    connect(m_socket, &QAbstractSocket::stateChanged, &laco, &QEventLoop::quit);
    prazo.start(rodadaMs);
    laco.exec();
}

void SocketConsultaCheque::lancarSeFalhou() const
{
    if (m_falha != 0 && m_socket->state() == QAbstractSocket::UnconnectedState)
        throw Erro(m_falha, m_descricaoDaFalha, QStringLiteral("Socket"));
}

SocketConsultaCheque::Troca::Troca(SocketConsultaCheque& socket) : m_socket(socket)
{
    if (m_socket.m_emTroca)
        throw Erro(TrocaEmAndamento, QStringLiteral("Já há uma consulta de cheque em andamento"));
    m_socket.m_emTroca = true;
}

SocketConsultaCheque::Troca::~Troca()
{
    m_socket.m_emTroca = false;
}
