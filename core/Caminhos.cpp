#include "Caminhos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <ctime>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace {

bool mesmoMomento(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

qint64 nanossegundos(const timespec& t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// File systems of this machine's disks and memory, whose times come from
// the kernel's clock in steps of a few milliseconds. Shares and removable
// media may keep coarser times, or another machine's clock.
bool sistemaLocal(const QString& pasta)
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(pasta).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0xF2F52010:  // f2fs
    case 0x794C7630:  // overlayfs
        return true;
    default:
        return false;
    }
}

// A folder's entries, listed again only once the folder changed: a name
// looked up in every case (a file that is not there, most often) costs a
// stat, not a listing. Kept only on a local file system and for a folder
// unchanged in the moment before the listing, well over a step of the
// kernel's clock: a change made later cannot get the same time.
class ListagemDePastas {
public:
    QStringList entradas(const QString& pasta)
    {
        timespec antes {};
        clock_gettime(CLOCK_REALTIME, &antes);
        struct stat info {};
        if (::stat(QFile::encodeName(pasta).constData(), &info) != 0)
            return listar(pasta);
        const std::lock_guard trava(m_trava);
        const auto it = m_listagens.constFind(pasta);
        if (it != m_listagens.cend() && it->dispositivo == info.st_dev && it->inode == info.st_ino
            && mesmoMomento(it->mudanca, info.st_mtim) && mesmoMomento(it->estado, info.st_ctim))
            return it->entradas;
        QStringList lista = listar(pasta);
        if (nanossegundos(antes) - nanossegundos(info.st_mtim) > margemNs && sistemaLocal(pasta)) {
            if (m_listagens.size() >= limite)
                m_listagens.clear();
            m_listagens.insert(pasta, {info.st_dev, info.st_ino, info.st_mtim, info.st_ctim, lista});
        }
        return lista;
    }

private:
    static constexpr qsizetype limite = 64;
    static constexpr qint64 margemNs = 25'000'000;

    struct Listagem {
        dev_t dispositivo;
        ino_t inode;
        timespec mudanca;
        timespec estado;
        QStringList entradas;
    };

    static QStringList listar(const QString& pasta)
    {
        return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Name);
    }

    std::mutex m_trava;
    QHash<QString, Listagem> m_listagens;
};

ListagemDePastas& listagens()
{
    static ListagemDePastas* const l = new ListagemDePastas;
    return *l;
}

// The entry of the folder named like the component in any letter case; the
// component itself when there is none (the exact spelling wins).
QString resolverComponente(const QString& pasta, const QString& componente)
{
    if (componente == QLatin1String(".") || componente == QLatin1String("..")
        || QFileInfo::exists(QDir(pasta).filePath(componente)))
        return componente;
    const QStringList entradas = listagens().entradas(pasta);
    for (const QString& entrada : entradas)
        if (entrada.compare(componente, Qt::CaseInsensitive) == 0)
            return entrada;
    return componente;
}

}  // namespace

namespace Caminhos {

QString pastaPrograma()
{
    const QString home = qEnvironmentVariable("VEXO_HOME");
    if (!home.isEmpty())
        return home;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString raizDrive()
{
    const QString raiz = qEnvironmentVariable("VEXO_DRIVE_C");
    return raiz.isEmpty() ? pastaPrograma() + QStringLiteral("/drive_c") : raiz;
}

QString juntar(const QString& base, const QString& relativo)
{
    QString caminho = base;
    const QStringList componentes =
        QString(relativo).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& componente : componentes) {
        const QString pasta = caminho;
        if (!caminho.endsWith(QLatin1Char('/')))
            caminho += QLatin1Char('/');
        caminho += resolverComponente(pasta, componente);
    }
    return caminho;
}

QString doWindows(const QString& caminho)
{
    if (!caminho.startsWith(QLatin1String("C:"), Qt::CaseInsensitive))
        return caminho;
    return juntar(raizDrive(), caminho.mid(2));
}

}  // namespace Caminhos
