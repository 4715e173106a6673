/*
 * Wraps one QProcess, from iniciar to its own end or to matar, which the destructor also calls. A
 * running program must be ended before iniciar is called again, as QProcess refuses a second
 * start.
 */
#include "ProgramaEmProcesso.h"

namespace teste {

ProgramaEmProcesso::ProgramaEmProcesso(QString executavel)
    : m_executavel(std::move(executavel))
{
    m_processo.setProcessChannelMode(QProcess::ForwardedChannels);
}

ProgramaEmProcesso::~ProgramaEmProcesso()
{
    matar();
}

bool ProgramaEmProcesso::iniciar(const QProcessEnvironment& ambiente, const QStringList& argumentos)
{
    m_processo.setProcessEnvironment(ambiente);
    m_processo.start(m_executavel, argumentos);
    return m_processo.waitForStarted();
}

bool ProgramaEmProcesso::esperarFim(int prazoMs)
{
    // A program that has already ended, or was never started, gives true at once.
    return !rodando() || m_processo.waitForFinished(prazoMs);
}

QString ProgramaEmProcesso::fim() const
{
    if (rodando())
        return QStringLiteral("rodando");
    // After a crash the code is the signal's number.
    return (m_processo.exitStatus() == QProcess::CrashExit ? QStringLiteral("sinal %1") : QStringLiteral("código %1"))
        .arg(m_processo.exitCode());
}

void ProgramaEmProcesso::matar()
{
    if (!rodando())
        return;
    m_processo.kill();
    // Waiting here lets the same object start the program again straight away.
    m_processo.waitForFinished();
}

}  // namespace teste
