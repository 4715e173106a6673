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

// Whatever the umask of the preparation's user.
bool legivelPorTodos(const QString& arquivo)
{
    return QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace

bool UsoDaPasta::deixar(const QString& pasta)
{
    QFile arquivo(UsoDaPasta::arquivo(pasta));
    if (arquivo.exists())
        return true;
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return arquivo.exists();
    arquivo.close();
    return legivelPorTodos(arquivo.fileName());
}

void UsoDaPasta::manter()
{
    if (m_feitoAqui)
        legivelPorTodos(m_arquivo);
    m_feitoAqui = false;
}

bool UsoDaPasta::usar(const std::function<void()>& aoEsperar)
{
    // A folder an earlier preparation left without the file gets it from its
    // owner's first program, readable by every user whatever that umask.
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
