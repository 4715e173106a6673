#include "TravaDeArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TravaDeArquivo::TravaDeArquivo(QString arquivo, Modo modo) : m_arquivo(std::move(arquivo)), m_modo(modo) {}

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

int abrir(const QByteArray& caminho, bool pasta)
{
    // A folder is locked through a handle that reads it: nothing is written in it.
    if (pasta)
        return ::open(caminho.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int descritor = ::open(caminho.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // One who may not write the file takes its lock all the same.
    if (descritor < 0 && (errno == EACCES || errno == EROFS))
        return ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    return descritor;
}

bool aindaNoNome(int descritor, const QByteArray& caminho)
{
    struct stat aberto {};
    struct stat nomeado {};
    return ::fstat(descritor, &aberto) == 0 && ::stat(caminho.constData(), &nomeado) == 0
        && aberto.st_dev == nomeado.st_dev && aberto.st_ino == nomeado.st_ino;
}

}  // namespace

bool TravaDeArquivo::travar(const std::function<void()>& aoEsperar)
{
    return tomar(true, aoEsperar) == Tentativa::Tomada;
}

TravaDeArquivo::Tentativa TravaDeArquivo::tentar()
{
    return tomar(false, {});
}

TravaDeArquivo::Tentativa TravaDeArquivo::tomar(bool esperar, const std::function<void()>& aoEsperar)
{
    if (m_descritor >= 0)
        return Tentativa::Tomada;
    const QByteArray caminho = QFile::encodeName(m_arquivo);
    const bool pasta = QFileInfo(m_arquivo).isDir();
    const int operacao = m_modo == Modo::Compartilhada ? LOCK_SH : LOCK_EX;
    bool avisado = false;
    for (;;) {
        const int descritor = abrir(caminho, pasta);
        if (descritor < 0)
            return Tentativa::SemArquivo;
        // Each open file holds its own lock, so two in one process exclude each
        // other as two processes do.
        int resultado = flockSemInterrupcao(descritor, operacao | LOCK_NB);
        if (resultado != 0 && errno == EWOULDBLOCK) {
            if (!esperar) {
                ::close(descritor);
                return Tentativa::ComOutro;
            }
            if (aoEsperar && !avisado)
                aoEsperar();
            avisado = true;
            resultado = flockSemInterrupcao(descritor, operacao);
        }
        if (resultado != 0) {
            ::close(descritor);
            return Tentativa::SemArquivo;
        }
        if (aindaNoNome(descritor, caminho)) {
            m_descritor = descritor;
            return Tentativa::Tomada;
        }
        ::close(descritor);
    }
}
