/*
 * Listens on a loopback port and holds accepted connections open in silence. The constructor opens
 * the sockets and starts a thread on aceitar(); the destructor wakes that thread through a pipe,
 * joins it and only then closes the descriptors. The list of connections needs no lock, as only
 * the thread touches it before the join, while the counter is read during the run and so is
 * atomic.
 */
#include "ServidorQueNaoResponde.h"

#include "Enumeracoes.h"
#include "VOSistema.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace teste {

ServidorQueNaoResponde::ServidorQueNaoResponde()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0 || ::pipe2(m_parar, O_CLOEXEC) != 0)
        return;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0
        || ::listen(m_socket, 16) != 0
        || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
        return;
    // Set only once the socket listens: after any earlier return the port stays 0 and disponivel()
    // is false.
    m_porta = ntohs(endereco.sin_port);
    m_aceitador = std::thread([this] { aceitar(); });
}

ServidorQueNaoResponde::~ServidorQueNaoResponde()
{
    if (m_aceitador.joinable()) {
        // The thread sleeps in poll without a time-out; this byte makes the pipe readable, and
        // without it the join would never return.
        const char fim = 0;
        (void)!::write(m_parar[1], &fim, 1);
        m_aceitador.join();
    }
    for (const int aceita : m_aceitas)
        ::close(aceita);
    // Descriptors a failed constructor never opened are still -1 and are skipped.
    for (const int fd : {m_socket, m_parar[0], m_parar[1]})
        if (fd >= 0)
            ::close(fd);
}

// Each connection is kept open and never read or written, until the end.
void ServidorQueNaoResponde::aceitar()
{
    for (;;) {
        pollfd esperados[2] = {{m_socket, POLLIN, 0}, {m_parar[0], POLLIN, 0}};
        if (::poll(esperados, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The pipe is looked at before the socket, so a connection waiting at the same moment does
        // not delay the end.
        if (esperados[1].revents != 0)
            return;
        const int aceita = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (aceita >= 0) {
            m_aceitas.push_back(aceita);
            ++m_conexoes;
        }
    }
}

QString ServidorQueNaoResponde::servidor() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_porta);
}

void ServidorQueNaoResponde::apontar(VOSistema& vo) const
{
    vo.Cd_BD = BancoDadosSqlServer2000;
    vo.Provider = QStringLiteral("PostgreSQL");
    vo.ServidorBd = servidor();
    vo.ServidorBdPadrao = servidor();
    vo.Nm_BancoDeDados = QStringLiteral("vexo");
    vo.Nm_UsuarioBD = QStringLiteral("vexo");
}

}  // namespace teste
