#include "ReservaSQLite.h"
#include "Relogio.h"

#include <QDateTime>
#include <QFile>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace db {

namespace {

struct Reservada {
    QString arquivo;
    std::thread::id thread;
    QDateTime desde;
    ReservaSQLite::Manipulo manipulo;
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

// Set once the thread's handles were closed at its end; what closes later
// (a static object's connection at exit) closes for good.
thread_local bool t_encerrada = false;

bool vencida(const Reservada& r, const QDateTime& agora)
{
    const qint64 idade = r.desde.secsTo(agora);
    // A clock set back makes the age negative: the handle's real age is unknown.
    return idade < 0 || idade > ReservaSQLite::segundosDeValidade;
}

// Moves out, under the lock, the entries `sai` picks; they close when the
// result goes, outside the lock (closing checkpoints the journal).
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

std::vector<Reservada> vencidasDaThread(std::vector<Reservada>& guardadas, const QDateTime& agora)
{
    const std::thread::id esta = std::this_thread::get_id();
    return separar(guardadas, [&](const Reservada& r) { return r.thread == esta && vencida(r, agora); });
}

// A thread that ends closes what it left: nobody else may use its handles.
struct LimpezaDaThread {
    ~LimpezaDaThread()
    {
        t_encerrada = true;
        Reserva& r = reserva();
        const std::thread::id esta = std::this_thread::get_id();
        std::vector<Reservada> fora;
        {
            const std::lock_guard trava(r.trava);
            fora = separar(r.guardadas, [&](const Reservada& g) { return g.thread == esta; });
        }
    }
};

void limparAoFimDaThread()
{
    thread_local LimpezaDaThread limpeza;
    (void)limpeza;
}

}  // namespace

std::optional<ReservaSQLite::Identidade> ReservaSQLite::identidade(const QString& caminho)
{
    struct stat info {};
    if (caminho.isEmpty() || ::stat(QFile::encodeName(caminho).constData(), &info) != 0)
        return std::nullopt;
    return Identidade{info.st_dev, info.st_ino};
}

std::optional<ReservaSQLite::Manipulo> ReservaSQLite::retirar(const QString& arquivo, Identidade atual)
{
    const QDateTime agora = Relogio::atual().agora();
    const std::thread::id esta = std::this_thread::get_id();
    Reserva& r = reserva();
    std::vector<Reservada> fora;
    std::optional<Manipulo> achada;
    {
        const std::lock_guard trava(r.trava);
        fora = vencidasDaThread(r.guardadas, agora);
        // Handles of a file that is gone close before a new one opens its
        // journal: closing the last handle of a file removes the journal by name.
        std::vector<Reservada> deOutroArquivo = separar(
            r.guardadas, [&](const Reservada& g) { return g.arquivo == arquivo && g.manipulo.identidade != atual; });
        std::move(deOutroArquivo.begin(), deOutroArquivo.end(), std::back_inserter(fora));
        // The newest first: the others age out.
        for (auto it = r.guardadas.rbegin(); it != r.guardadas.rend(); ++it) {
            if (it->thread == esta && it->arquivo == arquivo) {
                achada.emplace(std::move(it->manipulo));
                r.guardadas.erase(std::next(it).base());
                break;
            }
        }
    }
    return achada;
}

void ReservaSQLite::devolver(Manipulo manipulo, const QString& arquivo)
{
    if (t_encerrada || identidade(arquivo) != manipulo.identidade)
        return;
    limparAoFimDaThread();
    const QDateTime agora = Relogio::atual().agora();
    Reserva& r = reserva();
    std::vector<Reservada> fora;
    const std::lock_guard trava(r.trava);
    fora = vencidasDaThread(r.guardadas, agora);
    r.guardadas.push_back(Reservada{arquivo, std::this_thread::get_id(), agora, std::move(manipulo)});
}

void ReservaSQLite::esvaziar()
{
    Reserva& r = reserva();
    std::vector<Reservada> fora;
    const std::lock_guard trava(r.trava);
    fora.swap(r.guardadas);
}

}  // namespace db
