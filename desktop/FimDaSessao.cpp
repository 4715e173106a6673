#include "FimDaSessao.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int Sinais[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may only write to a descriptor: the byte wakes the event
// loop, which does the rest outside the handler.
int g_canais[2] = {-1, -1};

void aoSinal(int)
{
    const char aviso = 1;
    [[maybe_unused]] const ssize_t escritos = ::write(g_canais[0], &aviso, 1);
}

void tratar(void (*tratador)(int))
{
    struct sigaction acao {};
    acao.sa_handler = tratador;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (int sinal : Sinais)
        sigaction(sinal, &acao, nullptr);
}

}  // namespace

// Without the channel the signals keep their default: the process ends at once.
FimDaSessao::FimDaSessao(QObject* pai)
    : FimDaSessao(&QApplication::closeAllWindows, pai)
{
}

FimDaSessao::FimDaSessao(std::function<void()> encerrar, QObject* pai)
    : QObject(pai)
    , m_encerrar(std::move(encerrar))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_canais) != 0)
        return;
    m_aviso = new QSocketNotifier(g_canais[1], QSocketNotifier::Read, this);
    connect(m_aviso, &QSocketNotifier::activated, this, &FimDaSessao::aoAviso);
    tratar(aoSinal);
}

FimDaSessao::~FimDaSessao()
{
    if (!m_aviso)
        return;
    tratar(SIG_DFL);
    delete m_aviso;
    for (int& canal : g_canais) {
        ::close(canal);
        canal = -1;
    }
}

void FimDaSessao::aoAviso()
{
    char aviso = 0;
    [[maybe_unused]] const ssize_t lidos = ::read(g_canais[1], &aviso, 1);
    m_encerrar();
}
