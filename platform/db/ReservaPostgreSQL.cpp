#include "ReservaPostgreSQL.h"
#include "Relogio.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace db {

namespace {

struct Reservada {
    QString chave;
    std::thread::id thread;
    qint64 desdeMs;
    ReservaPostgreSQL::Guardada sessao;
};

struct Reserva {
    std::mutex trava;
    std::vector<Reservada> guardadas;
};

// Never destroyed: connections held by static objects close after every
// static of this file is gone.
Reserva& reserva()
{
    static Reserva* const r = new Reserva;
    return *r;
}

// VEXO_PG_ESPERA_DA_SESSAO, when set, is the station's own bound.
int esperaInicial()
{
    bool ok = false;
    const int segundos = qEnvironmentVariableIntValue("VEXO_PG_ESPERA_DA_SESSAO", &ok);
    return ok ? qMax(segundos, 0) : ReservaPostgreSQL::segundosDeEsperaPadrao;
}

std::atomic<int> g_segundosDeEspera{esperaInicial()};

// Set once the thread's sessions were closed at its end; what closes later
// (a static object's connection at exit) closes for good.
thread_local bool t_encerrada = false;

// Moves out, under the lock, the entries `sai` picks; they close when the
// result goes, outside the lock (closing tells the server goodbye).
template <class F> std::vector<Reservada> separar(std::vector<Reservada>& guardadas, F&& sai)
{
    std::vector<Reservada> fora;
    for (auto it = guardadas.begin(); it != guardadas.end();) {
        if (sai(*it)) {
            fora.push_back(std::move(*it));
            it = guardadas.erase(it);
        } else {
            ++it;
        }
    }
    return fora;
}

// On the elapsed clock: the pump manager sets the computer's clock forward.
std::vector<Reservada> vencidas(std::vector<Reservada>& guardadas, qint64 agoraMs)
{
    const qint64 limiteMs = qint64(ReservaPostgreSQL::segundosDeEspera()) * 1000;
    return separar(guardadas, [&](const Reservada& r) {
        const qint64 idade = agoraMs - r.desdeMs;
        return idade < 0 || idade >= limiteMs;
    });
}

// A thread that ends closes what it left: nobody else may use its sessions.
struct LimpezaDaThread {
    ~LimpezaDaThread()
    {
        t_encerrada = true;
        Reserva& r = reserva();
        const std::thread::id esta = std::this_thread::get_id();
        std::vector<Reservada> fora;
        const std::lock_guard trava(r.trava);
        fora = separar(r.guardadas, [&](const Reservada& g) { return g.thread == esta; });
    }
};

void limparAoFimDaThread()
{
    thread_local LimpezaDaThread limpeza;
    (void)limpeza;
}

}  // namespace

int ReservaPostgreSQL::segundosDeEspera()
{
    return g_segundosDeEspera;
}

void ReservaPostgreSQL::setSegundosDeEspera(int segundos)
{
    g_segundosDeEspera = qMax(segundos, 0);
}

std::optional<ReservaPostgreSQL::Guardada> ReservaPostgreSQL::retirar(const QString& chave)
{
    const qint64 agora = Relogio::atual().decorridoMs();
    const std::thread::id esta = std::this_thread::get_id();
    Reserva& r = reserva();
    std::vector<Reservada> fora;
    std::optional<Guardada> achada;
    const std::lock_guard trava(r.trava);
    fora = vencidas(r.guardadas, agora);
    for (auto it = r.guardadas.begin(); it != r.guardadas.end(); ++it) {
        if (it->thread == esta && it->chave == chave) {
            achada.emplace(std::move(it->sessao));
            r.guardadas.erase(it);
            break;
        }
    }
    return achada;
}

void ReservaPostgreSQL::devolver(Guardada sessao, const QString& chave)
{
    if (t_encerrada || segundosDeEspera() == 0)
        return;
    limparAoFimDaThread();
    const qint64 agora = Relogio::atual().decorridoMs();
    const std::thread::id esta = std::this_thread::get_id();
    Reserva& r = reserva();
    std::vector<Reservada> fora;
    const std::lock_guard trava(r.trava);
    fora = vencidas(r.guardadas, agora);
    for (Reservada& g : r.guardadas) {
        if (g.thread == esta && g.chave == chave) {
            std::swap(g.sessao, sessao);  // the older one closes as `sessao` goes
            g.desdeMs = agora;
            return;
        }
    }
    r.guardadas.push_back(Reservada{chave, esta, agora, std::move(sessao)});
}

void ReservaPostgreSQL::esvaziar()
{
    Reserva& r = reserva();
    std::vector<Reservada> fora;
    const std::lock_guard trava(r.trava);
    fora.swap(r.guardadas);
}

}  // namespace db
