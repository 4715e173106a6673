#include "UsoDaPasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

UsoDaPasta::UsoDaPasta(const QString& pasta) : m_arquivo(arquivo(pasta)) {}

UsoDaPasta::~UsoDaPasta()
{
    // Removed before the lock goes: whoever waits on the removed file takes
    // the lock again under the name.
    if (m_feitoAqui)
        QFile::remove(m_arquivo);
}

QString UsoDaPasta::arquivo(const QString& pasta)
{
    return QDir(pasta).filePath(QStringLiteral("Vexo.em-uso"));
}

QString UsoDaPasta::emEspera(const QString& pasta)
{
    return QStringLiteral("O comando --postgresql está apontando a pasta %1 para um servidor; aguardando que termine")
        .arg(pasta);
}

namespace {

const QFile::Permissions LegivelPorTodos =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// Whatever the umask of the preparation's user, or of an earlier build's
// program that made the file through its lock.
bool legivelPorTodos(const QString& arquivo)
{
    const QFile::Permissions tem = QFile::permissions(arquivo);
    return (tem & LegivelPorTodos) == LegivelPorTodos || QFile::setPermissions(arquivo, tem | LegivelPorTodos);
}

}  // namespace

bool UsoDaPasta::deixar(const QString& pasta)
{
    QFile arquivo(UsoDaPasta::arquivo(pasta));
    if (!arquivo.exists() && arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        arquivo.close();
    return arquivo.exists() && legivelPorTodos(arquivo.fileName());
}

void UsoDaPasta::manter()
{
    if (m_feitoAqui)
        legivelPorTodos(m_arquivo);
    m_feitoAqui = false;
}

bool UsoDaPasta::usar(const std::function<void()>& aoEsperar)
{
    // A folder an earlier preparation left without the file, or an earlier
    // build with it readable by its owner alone, gets it from its owner's
    // first program readable by every user whatever that umask.
    deixar(QFileInfo(m_arquivo).path());
    m_trava.emplace(m_arquivo, TravaDeArquivo::Modo::Compartilhada);
    return m_trava->travar(aoEsperar);
}

bool UsoDaPasta::tomarSozinho()
{
    // Commands on one folder run one at a time (the preparations' lock), so
    // no other command makes the file meanwhile.
    const bool havia = QFile::exists(m_arquivo);
    m_trava.emplace(m_arquivo, TravaDeArquivo::Modo::Exclusiva);
    const TravaDeArquivo::Tentativa tentativa = m_trava->tentar();
    m_feitoAqui = !havia && tentativa == TravaDeArquivo::Tentativa::Tomada;
    return tentativa != TravaDeArquivo::Tentativa::ComOutro;
}
