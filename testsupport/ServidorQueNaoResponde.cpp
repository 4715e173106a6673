#include "ServidorQueNaoResponde.h"

#include "Enumeracoes.h"
#include "VOSistema.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace teste {

ServidorQueNaoResponde::ServidorQueNaoResponde()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_socket < 0)
        return;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    // A backlog of none: past the first, the system answers no handshake.
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0
        || ::listen(m_socket, 0) != 0
        || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
        return;
    m_porta = ntohs(endereco.sin_port);
}

ServidorQueNaoResponde::~ServidorQueNaoResponde()
{
    if (m_socket >= 0)
        ::close(m_socket);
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
