#pragma once

#include <QString>
#include <functional>

// An exclusive lock, between processes and between threads, over a file that
// stays in place, or over a folder: the kernel's lock on an open file. Taking it waits for the
// holder and writes nothing to the disk; it ends with this object, or with
// the process when that dies, so a crash never leaves a stale lock behind.
class TravaDeArquivo {
public:
    explicit TravaDeArquivo(QString arquivo);
    ~TravaDeArquivo();
    TravaDeArquivo(const TravaDeArquivo&) = delete;
    TravaDeArquivo& operator=(const TravaDeArquivo&) = delete;

    // Waits for the lock, making the file when it is missing (a folder is
    // never made); false when the file cannot be opened or made. When another
    // holds the lock, aoEsperar runs once before the wait.
    bool travar(const std::function<void()>& aoEsperar = {});

private:
    QString m_arquivo;
    int m_descritor = -1;
};
