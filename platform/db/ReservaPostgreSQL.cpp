/*
 * Keeps idle PostgreSQL sessions in one process-wide list, tagged with key, thread and arrival
 * time, so that a later open can take one over instead of logging in. devolver puts a session in
 * and retirar moves it out for good; both first sweep the stale entries of every thread. The list
 * is touched under the reserve's lock, while the waiting bound is an atomic read without it.
 */
#include "ReservaPostgreSQL.h"
#include "ReservaPorThread.h"
#include "Relogio.h"

#include <atomic>
#include <thread>

namespace db {

namespace {

struct Reservada {
    QString chave;
    std::thread::id thread;
    qint64 desdeMs;
    ReservaPostgreSQL::Guardada sessao;
};

using Reserva = ReservaPorThread<Reservada>;

// VEXO_PG_ESPERA_DA_SESSAO, when set, is the station's own bound.
int esperaInicial()
{
    bool ok = false;
    const int segundos = qEnvironmentVariableIntValue("VEXO_PG_ESPERA_DA_SESSAO", &ok);
    // Unset or non-numeric text leaves ok false and gives the default; "-3" becomes 0, which keeps
    // no session.
    return ok ? qMax(segundos, 0) : ReservaPostgreSQL::segundosDeEsperaPadrao;
}

std::atomic<int> g_segundosDeEspera{esperaInicial()};

// On the elapsed clock: the pump manager sets the computer's clock forward.
std::vector<Reservada> vencidas(Reserva& reserva, qint64 agoraMs)
{
    const qint64 limiteMs = qint64(ReservaPostgreSQL::segundosDeEspera()) * 1000;
    return reserva.separar([&](const Reservada& r) {
        const qint64 idade = agoraMs - r.desdeMs;
        // With a bound of 5, an entry aged 4999 ms stays and one aged 5000 goes; a bound of 0
        // makes every entry stale.
        return idade < 0 || idade >= limiteMs;
    });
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
    Reserva& r = Reserva::unica();
    // Declared before the lock and so destroyed after it: stale sessions close without making
    // other threads wait.
    std::vector<Reservada> fora;
    std::optional<Guardada> achada;
    const std::lock_guard trava(r.trava);
    fora = vencidas(r, agora);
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
    // On this return the session closes with the parameter that owns it.
    if (segundosDeEspera() == 0 || !Reserva::unica().guardaDestaThread())
        return;
    const qint64 agora = Relogio::atual().decorridoMs();
    const std::thread::id esta = std::this_thread::get_id();
    Reserva& r = Reserva::unica();
    std::vector<Reservada> fora;
    const std::lock_guard trava(r.trava);
    fora = vencidas(r, agora);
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
    Reserva::unica().esvaziar();
}

}  // namespace db
