#include "TravaDeArquivo.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TravaDeArquivo::TravaDeArquivo(QString arquivo) : m_arquivo(std::move(arquivo)) {}

TravaDeArquivo::~TravaDeArquivo()
{
    // Closing the file lets the lock go.
    if (m_descritor >= 0)
        ::close(m_descritor);
}

bool TravaDeArquivo::travar()
{
    if (m_descritor >= 0)
        return true;
    const int descritor = ::open(QFile::encodeName(m_arquivo).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descritor < 0)
        return false;
    // Each open file holds its own lock, so two in one process exclude each
    // other as two processes do.
    int resultado = 0;
    do
        resultado = ::flock(descritor, LOCK_EX);
    while (resultado != 0 && errno == EINTR);
    if (resultado != 0) {
        ::close(descritor);
        return false;
    }
    m_descritor = descritor;
    return true;
}
