#pragma once

#include "TravaDeArquivo.h"

#include <QString>
#include <functional>
#include <optional>

// The programs' claim on their program folder, beside the preparations'
// lock (PastaDaEstacao): each program holds it shared for its life, taken
// before it reads the folder's settings; the server command holds it alone
// while it points the folder at a server, and only where no program holds
// it, so no program is left on a database the folder no longer names. The
// kernel lets it go when a process ends, however it ends. It lives in a
// file of the folder (Vexo.em-uso) that every preparation of the folder
// leaves, the first run's and the server command's, open for reading to
// every user of the folder: a program whose user may not write the folder
// takes the claim on it all the same.
class UsoDaPasta {
public:
    explicit UsoDaPasta(const QString& pasta);
    ~UsoDaPasta();
    UsoDaPasta(const UsoDaPasta&) = delete;
    UsoDaPasta& operator=(const UsoDaPasta&) = delete;

    // A program's: shared, waiting while the command holds it, aoEsperar
    // told first; a missing file made as the first run makes it. False
    // where the folder cannot keep it (missing, or its file not there and
    // not to be made by this user).
    bool usar(const std::function<void()>& aoEsperar);
    // The command's: alone, never waiting; false while a program holds it.
    // Where the folder cannot keep it, no program holds it either: true,
    // and the command fails at its first write there. A file the command
    // made for it is removed again when this ends, still held, unless kept.
    bool tomarSozinho();
    // The file made by the command left for the folder's programs, once the
    // command pointed the folder, readable by every user whatever the umask.
    void manter();
    // The first run's: the file made where it is missing, and one already
    // there readable by its owner alone widened, readable by every user
    // whatever the umask. False when it cannot be made, or widened by this
    // user (not its owner).
    static bool deixar(const QString& pasta);

    // What a program waiting for the command tells.
    static QString emEspera(const QString& pasta);
    static QString arquivo(const QString& pasta);

private:
    QString m_arquivo;
    std::optional<TravaDeArquivo> m_trava;
    bool m_feitoAqui = false;
};
