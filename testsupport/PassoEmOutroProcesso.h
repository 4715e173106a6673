#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

class QProcess;
class VOSistema;

namespace teste {

class BancoDeTeste;

// A step of a test run by a second program at the same time as the test:
// the test binary again, on the same test alone, in a child process that
// PassoMorto::ehOPasso recognises. The child reaches the test's database
// through the values of `banco` in its environment (apontarPeloAmbiente).
class PassoEmOutroProcesso {
public:
    PassoEmOutroProcesso(const QString& passo, const BancoDeTeste& banco);
    // Kills a child still running.
    ~PassoEmOutroProcesso();
    PassoEmOutroProcesso(const PassoEmOutroProcesso&) = delete;
    PassoEmOutroProcesso& operator=(const PassoEmOutroProcesso&) = delete;

    // Waits until the child writes `marca` on its output (a step tells how
    // far it got); false when it ended or the time ran out first.
    bool esperar(const QByteArray& marca, int prazoMs = 60000);
    // Waits for the child's end (up to prazoMs, real time): whether it ended
    // with its test passed; its output in `saida`.
    bool terminar(QString& saida, int prazoMs = 60000);

    // The values the child needs to reach `banco`, for a step run by
    // PassoMorto too.
    static QMap<QString, QString> ambienteDoBanco(const BancoDeTeste& banco);
    // In the child: points the system record at the parent's database.
    static void apontarPeloAmbiente(VOSistema& sistema);
    // In the child, inside its open transaction: writes "segurando" and
    // holds on until the parent waits for a document lock (seen waiting on
    // PostgreSQL; SQLite's writers wait on one another, which no query
    // shows, so a while there).
    static void segurarAteOutroEsperar(VOSistema& sistema);

private:
    std::unique_ptr<QProcess> m_filho;
    QByteArray m_saida;
};

}  // namespace teste
