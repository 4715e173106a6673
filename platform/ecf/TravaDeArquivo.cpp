#include "TravaDeArquivo.h"

#include <QFile>
#include <QFileInfo>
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

namespace {

int flockSemInterrupcao(int descritor, int operacao)
{
    int resultado = 0;
    do
        resultado = ::flock(descritor, operacao);
    while (resultado != 0 && errno == EINTR);
    return resultado;
}

}  // namespace

bool TravaDeArquivo::travar(const std::function<void()>& aoEsperar)
{
    if (m_descritor >= 0)
        return true;
    const QByteArray caminho = QFile::encodeName(m_arquivo);
    // A folder is locked through a handle that reads it: nothing is written in it.
    const int descritor = QFileInfo(m_arquivo).isDir() ? ::open(caminho.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                                       : ::open(caminho.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descritor < 0)
        return false;
    // Each open file holds its own lock, so two in one process exclude each
    // other as two processes do.
    int resultado = flockSemInterrupcao(descritor, LOCK_EX | LOCK_NB);
    if (resultado != 0 && errno == EWOULDBLOCK) {
        if (aoEsperar)
            aoEsperar();
        resultado = flockSemInterrupcao(descritor, LOCK_EX);
    }
    if (resultado != 0) {
        ::close(descritor);
        return false;
    }
    m_descritor = descritor;
    return true;
}
