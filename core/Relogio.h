#pragma once

#include <QDateTime>

// The one clock-and-wait seam of the system: the current time, sleeping and
// yielding to the event loop. Every wait and every "now" goes through the
// installed clock, so tests can replace it with RelogioFalso.
class Relogio {
public:
    virtual ~Relogio() = default;

    virtual QDateTime agora() = 0;           // the wall-clock time, civil (see Data.h)
    virtual void dormir(int ms) = 0;
    virtual void cederInterface() = 0;       // lets pending events run
    // Sets the computer's date and time (whole seconds); a refusal of the
    // system raises error 70. The machine's clock of a test build always
    // refuses (VEXO_RELOGIO_SEM_ACERTO, core/CMakeLists.txt).
    virtual void acertarComputador(const QDateTime& momento) = 0;
    // Milliseconds on a clock that setting the computer's clock does not
    // move; only differences mean anything.
    virtual qint64 decorridoMs() = 0;

    // The time in whole seconds, as the moments stored and compared with it.
    QDateTime agoraEmSegundos();

    // The installed clock; the machine's own unless another was installed.
    static Relogio& atual();
    // Installs a clock (not owned; nullptr restores the machine's) and
    // returns the one it replaces.
    static Relogio* instalar(Relogio* relogio);
};
