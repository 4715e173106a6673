/*
 * Keeps SQLite handles open for reuse by the same thread on the same file name, provided the name
 * still leads to the same file on disk. devolver stores a handle after checking that, and retirar
 * drops the ones that no longer match before it looks for one to hand out. Unlike a keyed slot, a
 * thread may have several handles waiting for one file.
 */
#include "ReservaSQLite.h"
#include "Relogio.h"
#include "ReservaPorThread.h"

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

using Reserva = ReservaPorThread<Reservada>;

bool vencida(const Reservada& r, const QDateTime& agora)
{
    const qint64 idade = r.desde.secsTo(agora);
    // A clock set back makes the age negative: the handle's real age is unknown.
    return idade < 0 || idade > ReservaSQLite::segundosDeValidade;
}

// Picks only the calling thread's aged handles; those of other threads stay until their own thread
// comes here or ends.
std::vector<Reservada> vencidasDaThread(Reserva& reserva, const QDateTime& agora)
{
    const std::thread::id esta = std::this_thread::get_id();
    return reserva.separar([&](const Reservada& r) { return r.thread == esta && vencida(r, agora); });
}

}  // namespace

std::optional<ReservaSQLite::Identidade> ReservaSQLite::identidade(const QString& caminho)
{
    struct stat info {};
    if (caminho.isEmpty() || ::stat(QFile::encodeName(caminho).constData(), &info) != 0)
        return std::nullopt;
    // Device and inode together tell a file from another later created under the same name.
    return Identidade{info.st_dev, info.st_ino};
}

std::optional<ReservaSQLite::Manipulo> ReservaSQLite::retirar(const QString& arquivo, Identidade atual)
{
    const QDateTime agora = Relogio::atual().agora();
    const std::thread::id esta = std::this_thread::get_id();
    Reserva& r = Reserva::unica();
    std::vector<Reservada> fora;
    std::optional<Manipulo> achada;
    {
        const std::lock_guard trava(r.trava);
        // Swept before the search below, so an aged handle is never handed out.
        fora = vencidasDaThread(r, agora);
        // Handles of a file that is gone close before a new one opens its
        // journal: closing the last handle of a file removes the journal by name.
        std::vector<Reservada> deOutroArquivo = r.separar(
            [&](const Reservada& g) { return g.arquivo == arquivo && g.manipulo.identidade != atual; });
        std::move(deOutroArquivo.begin(), deOutroArquivo.end(), std::back_inserter(fora));
        // The newest first: the others age out.
        for (auto it = r.guardadas.rbegin(); it != r.guardadas.rend(); ++it) {
            if (it->thread == esta && it->arquivo == arquivo) {
                achada.emplace(std::move(it->manipulo));
                // A reverse iterator's base() is one past its element: for index 2, it.base() is
                // at 3 and next(it).base() at 2, the one to erase.
                r.guardadas.erase(std::next(it).base());
                break;
            }
        }
    }
    return achada;
}

void ReservaSQLite::devolver(Manipulo manipulo, const QString& arquivo)
{
    // A file that is gone yields nullopt, which differs from any identity, so its handle is closed
    // rather than kept.
    if (identidade(arquivo) != manipulo.identidade || !Reserva::unica().guardaDestaThread())
        return;
    const QDateTime agora = Relogio::atual().agora();
    Reserva& r = Reserva::unica();
    std::vector<Reservada> fora;
    const std::lock_guard trava(r.trava);
    fora = vencidasDaThread(r, agora);
    // Appending keeps the list in order of arrival, which retirar's backward search relies on.
    r.guardadas.push_back(Reservada{arquivo, std::this_thread::get_id(), agora, std::move(manipulo)});
}

void ReservaSQLite::esvaziar()
{
    Reserva::unica().esvaziar();
}

}  // namespace db
