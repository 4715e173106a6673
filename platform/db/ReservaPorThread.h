#pragma once

#include <mutex>
#include <thread>
#include <vector>

namespace db {

// What the engines' reserves share: the entries kept for reuse, each of the
// thread that left it (its member `thread`), under one lock; a thread's end
// closes the entries it left, since nobody else may use them. Entries close
// as they go, so callers move them out under the lock and let them go after.
template <class Entrada>
class ReservaPorThread {
public:
    // Never destroyed: connections held by static objects close after every
    // static is gone.
    static ReservaPorThread& unica()
    {
        static ReservaPorThread* const r = new ReservaPorThread;
        return *r;
    }

    // Moves out the entries `sai` picks; the caller holds the lock.
    template <class F>
    std::vector<Entrada> separar(F&& sai)
    {
        std::vector<Entrada> fora;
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

    // Closes every entry kept, from any thread.
    void esvaziar()
    {
        std::vector<Entrada> fora;
        const std::lock_guard guarda(trava);
        fora.swap(guardadas);
    }

    // Has the entries of this thread closed at its end; once they were,
    // what it closes later (a static object's connection at exit) is not
    // kept.
    bool guardaDestaThread()
    {
        if (t_encerrada)
            return false;
        thread_local Limpeza limpeza{this};
        (void)limpeza;
        return true;
    }

    std::mutex trava;
    std::vector<Entrada> guardadas;

private:
    struct Limpeza {
        ReservaPorThread* reserva;
        ~Limpeza()
        {
            t_encerrada = true;
            const std::thread::id esta = std::this_thread::get_id();
            std::vector<Entrada> fora;
            const std::lock_guard trava(reserva->trava);
            fora = reserva->separar([&](const Entrada& e) { return e.thread == esta; });
        }
    };

    static inline thread_local bool t_encerrada = false;
};

}  // namespace db
