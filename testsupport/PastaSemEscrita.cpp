#include "PastaSemEscrita.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace teste {

PastaSemEscrita::PastaSemEscrita(const QString& pasta) : m_pasta(pasta)
{
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner);
    if (geteuid() == 0)
        m_imutavel = mudarImutavel(true);
}

PastaSemEscrita::~PastaSemEscrita()
{
    if (m_imutavel)
        mudarImutavel(false);
    QFile::setPermissions(m_pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool PastaSemEscrita::recusaEscrita() const
{
    QFile f(m_pasta + QStringLiteral("/sonda"));
    if (!f.open(QIODevice::WriteOnly))
        return true;
    f.remove();
    return false;
}

bool PastaSemEscrita::mudarImutavel(bool ligar)
{
    const int fd = ::open(QFile::encodeName(m_pasta).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = ligar ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

}  // namespace teste
