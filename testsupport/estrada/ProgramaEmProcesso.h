#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace teste {

// A built program run as a process of its own, its output passed on to the
// test's. Killed with SIGKILL when the test leaves it running.
class ProgramaEmProcesso {
public:
    explicit ProgramaEmProcesso(QString executavel);
    ~ProgramaEmProcesso();
    ProgramaEmProcesso(const ProgramaEmProcesso&) = delete;
    ProgramaEmProcesso& operator=(const ProgramaEmProcesso&) = delete;

    // False when it did not start.
    bool iniciar(const QProcessEnvironment& ambiente, const QStringList& argumentos = {});
    bool rodando() const { return m_processo.state() != QProcess::NotRunning; }
    // Whether it ended by itself within the deadline (ms).
    bool esperarFim(int prazoMs);
    // How it ended, once it did: "código N" when it returned N, "sinal N"
    // when a signal ended it.
    QString fim() const;
    // SIGKILL, as a power cut or a task manager ends it; waits for the end.
    void matar();

private:
    QString m_executavel;
    QProcess m_processo;
};

}  // namespace teste
