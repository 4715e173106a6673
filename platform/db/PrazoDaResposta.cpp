#include "PrazoDaResposta.h"

#include <algorithm>
#include <condition_variable>
#include <libpq-fe.h>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace db {

using Relogio = std::chrono::steady_clock;

// One thread watches every wait of the program. A wait is armed and let go
// in a lock, never waking the thread: it looks at least once a margin, and
// every limit but a short one lies more than a margin ahead when armed; a
// short one wakes it.
class Vigia {
public:
    // Never destroyed: a wait may be armed until the program's last moment.
    static Vigia& unica()
    {
        static Vigia* const vigia = new Vigia;
        return *vigia;
    }

    void armar(PrazoDaResposta* prazo, Relogio::time_point limite)
    {
        const std::lock_guard trava(m_trava);
        m_armadas.push_back({prazo, limite});
        if (limite <= Relogio::now() + PrazoDaResposta::margem)
            m_acordar.notify_one();
    }

    void desarmar(PrazoDaResposta* prazo)
    {
        const std::lock_guard trava(m_trava);
        std::erase_if(m_armadas, [&](const Armada& a) { return a.prazo == prazo; });
    }

private:
    struct Armada {
        PrazoDaResposta* prazo;
        Relogio::time_point limite;
    };

    Vigia() : m_thread([this] { vigiar(); }) {}

    void vigiar()
    {
        std::unique_lock trava(m_trava);
        for (;;) {
            const Relogio::time_point agora = Relogio::now();
            const auto proxima = std::min_element(m_armadas.begin(), m_armadas.end(),
                                                  [](const Armada& a, const Armada& b) { return a.limite < b.limite; });
            if (proxima == m_armadas.end() || agora < proxima->limite) {
                // A copy: the list may change while the thread waits.
                Relogio::time_point ate = agora + PrazoDaResposta::margem;
                if (proxima != m_armadas.end())
                    ate = std::min(ate, proxima->limite);
                m_acordar.wait_until(trava, ate);
                continue;
            }
            // The waiting thread is still inside its call on the link, which
            // it cannot leave before it takes the lock to let the wait go:
            // the socket is the link's still.
            cortar(*proxima->prazo);
            m_armadas.erase(proxima);
        }
    }

    static void cortar(PrazoDaResposta& prazo)
    {
        // The driver writes its handle once, as the login ends, long before
        // an open's limit: a link still logging in ends by libpq's own
        // connect_timeout.
        if (!prazo.m_ligacao && prazo.m_alcaDaAbertura)
            prazo.m_ligacao = prazo.m_alcaDaAbertura();
        if (!prazo.m_ligacao)
            return;
        prazo.m_cortado = true;
        ::shutdown(PQsocket(prazo.m_ligacao), SHUT_RDWR);
        // The cancel reaches the server by a link of its own, which a cut
        // network may hold for minutes: away from this thread.
        if (std::shared_ptr<pg_cancel> cancelamento = prazo.m_cancelamento)
            std::thread([cancelamento] {
                char erro[256];
                PQcancel(cancelamento.get(), erro, sizeof erro);
            }).detach();
    }

    std::mutex m_trava;
    std::condition_variable m_acordar;
    std::vector<Armada> m_armadas;
    std::thread m_thread;
};

void PrazoDaResposta::ligar(pg_conn* ligacao)
{
    m_ligacao = ligacao;
    m_cancelamento.reset(ligacao ? PQgetCancel(ligacao) : nullptr, PQfreeCancel);
}

void PrazoDaResposta::desligar()
{
    m_cortado = true;
    if (m_ligacao)
        ::shutdown(PQsocket(m_ligacao), SHUT_RDWR);
}

PrazoDaResposta::Curto::Curto(PrazoDaResposta& prazo, std::chrono::milliseconds limite) : m_prazo(prazo)
{
    m_prazo.m_curto = limite;
}

PrazoDaResposta::Curto::~Curto()
{
    m_prazo.m_curto.reset();
}

PrazoDaResposta::Abertura::Abertura(PrazoDaResposta& prazo, std::function<pg_conn*()> alca,
                                    std::chrono::milliseconds limite)
    : m_prazo(prazo)
{
    m_prazo.m_alcaDaAbertura = std::move(alca);
    Vigia::unica().armar(&m_prazo, Relogio::now() + limite);
}

PrazoDaResposta::Abertura::~Abertura()
{
    Vigia::unica().desarmar(&m_prazo);
    m_prazo.m_alcaDaAbertura = nullptr;
}

PrazoDaResposta::Espera::Espera(PrazoDaResposta* prazo)
    : m_prazo(prazo && prazo->m_ligacao && (prazo->m_segundos > 0 || prazo->m_curto) && !prazo->cortado() ? prazo
                                                                                                        : nullptr)
{
    if (!m_prazo)
        return;
    const Relogio::time_point agora = Relogio::now();
    Vigia::unica().armar(m_prazo, m_prazo->m_curto
                                      ? agora + *m_prazo->m_curto
                                      : agora + std::chrono::seconds(m_prazo->m_segundos) + PrazoDaResposta::margem);
}

PrazoDaResposta::Espera::~Espera()
{
    if (m_prazo)
        Vigia::unica().desarmar(m_prazo);
}

}  // namespace db
