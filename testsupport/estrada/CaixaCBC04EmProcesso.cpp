/*
 * Runs the simulator as a child process and talks to it in lines of text over its standard input
 * and output. The constructor takes the first line printed as the device name, so that line has to
 * be consumed before a command is sent. After that each public query goes through comando, which
 * writes one line and waits for the answer with the expected prefix. The destructor ends the
 * process.
 */
#include "CaixaCBC04EmProcesso.h"

#include "PrazosDeEspera.h"

#include <QDeadlineTimer>

namespace teste {

namespace {
constexpr int Prazo = prazo::RespostaDoCanal;
}

CaixaCBC04EmProcesso::CaixaCBC04EmProcesso(const QString& executavel)
{
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processo.start(executavel, {});
    // A loaded machine can keep the simulator from printing its device for
    // longer than one wait: only its end or the deadline stop waiting.
    const QDeadlineTimer prazo(Prazo);
    while (!m_processo.canReadLine() && !prazo.hasExpired() && m_processo.state() != QProcess::NotRunning)
        m_processo.waitForReadyRead(100);
    // When the wait ended without a full line, m_dispositivo stays empty, which is how callers
    // learn of a failed start.
    if (m_processo.canReadLine())
        m_dispositivo = QString::fromLocal8Bit(m_processo.readLine()).trimmed();
}

CaixaCBC04EmProcesso::~CaixaCBC04EmProcesso()
{
    m_processo.kill();
    // The wait lets the killed child end before the QProcess member is destroyed.
    m_processo.waitForFinished();
}

QString CaixaCBC04EmProcesso::comando(const QString& linha, const QString& inicio)
{
    m_processo.write(linha.toLatin1() + '\n');
    const QDeadlineTimer prazo(Prazo);
    while (!prazo.hasExpired()) {
        // Lines with another prefix are read and dropped, so other output cannot be taken for this
        // answer.
        while (m_processo.canReadLine()) {
            const QString resposta = QString::fromLatin1(m_processo.readLine()).trimmed();
            if (resposta.startsWith(inicio))
                return resposta;
        }
        m_processo.waitForReadyRead(100);
    }
    return {};
}

int CaixaCBC04EmProcesso::abastecer(const QString& endereco, int centilitros)
{
    const QString r = comando(QStringLiteral("abastecer %1 %2 %3").arg(endereco).arg(centilitros).arg(m_adiantamento),
                              QStringLiteral("registro "));
    // Everything after the first space is the number: "registro 12" gives 12.
    return r.isEmpty() ? -1 : r.section(u' ', 1).toInt();
}

int CaixaCBC04EmProcesso::ponteiro()
{
    const QString r = comando(QStringLiteral("ponteiro"), QStringLiteral("ponteiro "));
    return r.isEmpty() ? -1 : r.section(u' ', 1).toInt();
}

int CaixaCBC04EmProcesso::preco(const QString& endereco)
{
    const QString r = comando(QStringLiteral("preco %1").arg(endereco), QStringLiteral("preco "));
    return r.isEmpty() ? -1 : r.section(u' ', 1).toInt();
}

}  // namespace teste
