/*
 * Writes content to a hidden temporary beside the target and renames it into place. The order in
 * gravar matters: the target is resolved and checked first, then the bytes are written, flushed
 * and synced, and only then does the rename make them visible. Failures pass through falhar, which
 * fills the optional reason and returns false. The hook is one object for the whole process,
 * consulted by every gravar that gets as far as the rename.
 */
#include "GravacaoAtomica.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

GravacaoAtomica::Gancho& gancho()
{
    static GravacaoAtomica::Gancho g;
    return g;
}

bool falhar(QString* motivo, const QString& texto)
{
    if (motivo)
        *motivo = texto;
    return false;
}

QString textoDoErrno()
{
    // Call it right after the failing call, as later library calls may change errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The rename is only durable once the folder's entry is on the disk too.
void sincronizarPasta(const QString& pasta)
{
    const int fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A link is followed, so the file it points at is what gets replaced.
QString destinoReal(const QString& caminho)
{
    const QFileInfo info(caminho);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

// No write permission for us, or none at all: the latter holds for the
// superuser too, as the read-only attribute did for an administrator.
bool somenteLeitura(const QFileInfo& info)
{
    constexpr QFileDevice::Permissions escrita = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & escrita);
}

}  // namespace

namespace GravacaoAtomica {

bool gravar(const QString& caminho, const QByteArray& bytes, QString* motivo, Pasta pasta)
{
    const QString destino = destinoReal(caminho);
    const QFileInfo info(destino);
    // A folder or device under that name is refused here too, with the same reason; a missing file
    // passes.
    if (info.exists() && (!info.isFile() || somenteLeitura(info)))
        return falhar(motivo, QStringLiteral("arquivo somente leitura"));

    // A rename works only within one file system, hence the same folder. Qt replaces the XXXXXX
    // with characters that make the name unique.
    QTemporaryFile temporario(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporario.open())
        return falhar(motivo, temporario.errorString());
    // QTemporaryFile creates its file for the owner alone, so without this step a save would
    // narrow the file's permissions. A new file gets 0644.
    temporario.setPermissions(info.exists() ? info.permissions()
                                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // flush() moves Qt's buffer to the system; fsync would not cover bytes still held in it.
    if (temporario.write(bytes) != bytes.size() || !temporario.flush())
        return falhar(motivo, temporario.errorString());
    if (::fsync(temporario.handle()) != 0)
        return falhar(motivo, textoDoErrno());
    temporario.close();

    if (gancho() && !gancho()(temporario.fileName())) {
        temporario.setAutoRemove(false);
        return falhar(motivo, QStringLiteral("gravação interrompida"));
    }
    // std::rename replaces an existing target, which QFile::rename refuses to do. On failure the
    // temporary is still set to be removed by its destructor.
    if (std::rename(QFile::encodeName(temporario.fileName()).constData(), QFile::encodeName(destino).constData()) != 0)
        return falhar(motivo, textoDoErrno());
    temporario.setAutoRemove(false);
    if (pasta == Pasta::Sincronizada)
        sincronizarPasta(info.absolutePath());
    return true;
}

bool renomear(const QString& origem, const QString& destino, QString* motivo)
{
    if (QFileInfo::exists(destino))
        return falhar(motivo, QStringLiteral("o arquivo %1 já existe").arg(destino));
    if (std::rename(QFile::encodeName(origem).constData(), QFile::encodeName(destino).constData()) != 0)
        return falhar(motivo, textoDoErrno());
    sincronizarPasta(QFileInfo(destino).absolutePath());
    return true;
}

void definirGanchoAntesDeRenomear(Gancho g)
{
    gancho() = std::move(g);
}

}  // namespace GravacaoAtomica
