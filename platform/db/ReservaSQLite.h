#pragma once

#include "LigacaoSQLite.h"

#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace db {

class SessaoSQLite;

// The SQLite handles that connections closed cleanly leave for reuse, a pool of
// sessions: opening a file parses its whole schema, too dear for a bracket opened
// every second. A handle serves one connection at a time, only in the thread that
// opened it (it is opened without the engine's own locks, and a thread's end
// closes its handles), for at most a minute after it came back (read from
// Relogio), and only while its path still names the very file it opened. Code
// that deletes or replaces a database file empties the reserve first.
class ReservaSQLite {
public:
    // The file behind a path: its device and inode.
    struct Identidade {
        dev_t dispositivo = 0;
        ino_t inode = 0;
        bool operator==(const Identidade&) const = default;
    };

    static constexpr int segundosDeValidade = 60;

    // A handle with what it carries: the file it opened; while no PRAGMA
    // ran on it since the layer set its own, the busy wait in milliseconds
    // it was left with (none: the settings must be applied again); the cell
    // its authoriser reads the session using it from, set once for the
    // handle's life. The handle closes before the cell goes.
    struct Manipulo {
        std::unique_ptr<SessaoSQLite*> autorizador;
        Identidade identidade;
        std::optional<qint64> esperaAjustada;
        LigacaoSQLite ligacao;
        bool daEstacao = false;
    };

    // The file a path names now, none when there is none.
    static std::optional<Identidade> identidade(const QString& caminho);
    // A handle left for the file (its canonical path, naming the file of
    // that identity now), taken out of the reserve; none when no fresh one
    // is left for this thread.
    static std::optional<Manipulo> retirar(const QString& arquivo, Identidade atual);
    // Keeps an open handle of the file it opened; closes it when the path
    // names another file by now.
    static void devolver(Manipulo manipulo, const QString& arquivo);
    // Closes every handle kept (also done at the end of each thread and of
    // the process).
    static void esvaziar();
};

}  // namespace db
