#pragma once

#include <QString>
#include <functional>

// A lock, between processes and between threads, over a file that stays in
// place, or over a folder: the kernel's lock on an open file, held alone or
// shared with other sharers. Taking it writes nothing to the disk; it ends
// with this object, or with the process when that dies, so a crash never
// leaves a stale lock behind.
class TravaDeArquivo {
public:
    enum class Modo {
        Exclusiva,     // no other holder at all
        Compartilhada  // beside other sharers, never beside an exclusive holder
    };
    enum class Tentativa { Tomada, ComOutro, SemArquivo };

    explicit TravaDeArquivo(QString arquivo, Modo modo = Modo::Exclusiva);
    ~TravaDeArquivo();
    TravaDeArquivo(const TravaDeArquivo&) = delete;
    TravaDeArquivo& operator=(const TravaDeArquivo&) = delete;

    // Waits for the lock, making the file when it is missing (a folder is
    // never made); false when the file cannot be opened or made. When another
    // holds the lock, aoEsperar runs once before the wait. A file removed or
    // replaced while this waited is locked again under its name, so a lock
    // is never held on a file the name no longer gives.
    bool travar(const std::function<void()>& aoEsperar = {});
    // The same without waiting: ComOutro while another holds the lock
    // against this mode.
    Tentativa tentar();

private:
    Tentativa tomar(bool esperar, const std::function<void()>& aoEsperar);

    QString m_arquivo;
    Modo m_modo;
    int m_descritor = -1;
};
