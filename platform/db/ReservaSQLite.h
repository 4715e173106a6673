#pragma once

#include "LigacaoQt.h"

#include <QString>
#include <optional>
#include <sys/types.h>

namespace db {

// The SQLite handles that connections closed cleanly leave for reuse, as the
// original's database interface kept its sessions: opening a file parses its
// whole schema, too dear for a bracket opened every second. A handle serves
// one connection at a time, only in the thread that opened it (Qt's rule for
// its connections), for at most a minute after it came back (read from
// Relogio), and only while its path still names the very file it opened.
// Code that deletes or replaces a database file empties the reserve first.
class ReservaSQLite {
public:
    // The file behind a path: its device and inode.
    struct Identidade {
        dev_t dispositivo = 0;
        ino_t inode = 0;
        bool operator==(const Identidade&) const = default;
    };

    static constexpr int segundosDeValidade = 60;

    // The file a path names now, none when there is none.
    static std::optional<Identidade> identidade(const QString& caminho);
    // A handle left for the file (its canonical path), taken out of the
    // reserve; none when no fresh one is left for this thread.
    static std::optional<LigacaoQt> retirar(const QString& arquivo);
    // Keeps an open handle of the file it opened; closes it when the path
    // names another file by now.
    static void devolver(LigacaoQt ligacao, const QString& arquivo, Identidade aberta);
    // Closes every handle kept (also done at the end of each thread and of
    // the process).
    static void esvaziar();
};

}  // namespace db
