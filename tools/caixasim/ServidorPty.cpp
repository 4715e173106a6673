/*
 * Owns a pseudo-terminal pair and a thread that polls the master end, hands what it reads to the
 * simulator and writes the pieces back. The thread starts last in the constructor, and the
 * destructor joins it before closing the descriptors it uses.
 */
#include "ServidorPty.h"

#include "CaixaSimulada.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

ServidorPty::ServidorPty(CaixaSimulada& simulador, int pausaEntrePedacosMs)
    : m_simulador(simulador), m_pausa(pausaEntrePedacosMs)
{
    char nome[256] = {};
    if (openpty(&m_mestre, &m_escravo, nome, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty");
    // Without raw mode the terminal would echo the answers back to the master end, as if they were
    // new requests, and hold input until a line end.
    termios modo{};
    tcgetattr(m_escravo, &modo);
    cfmakeraw(&modo);
    tcsetattr(m_escravo, TCSANOW, &modo);
    m_dispositivo = QString::fromLocal8Bit(nome);
    m_fio = std::thread([this] { atender(); });
}

ServidorPty::~ServidorPty()
{
    m_parar = true;
    m_fio.join();
    close(m_escravo);
    close(m_mestre);
}

void ServidorPty::atender()
{
    char buffer[256];
    while (!m_parar) {
        pollfd pfd{m_mestre, POLLIN, 0};
        // The 20 ms limit lets an idle thread notice m_parar soon.
        if (poll(&pfd, 1, 20) <= 0 || !(pfd.revents & POLLIN))
            continue;
        const ssize_t n = read(m_mestre, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        for (const QByteArray& pedaco : m_simulador.receber(QByteArray(buffer, static_cast<int>(n)))) {
            if (!pedaco.isEmpty() && write(m_mestre, pedaco.constData(), pedaco.size()) != pedaco.size())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(m_pausa));
        }
    }
}
