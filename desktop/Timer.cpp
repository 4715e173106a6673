#include "Timer.h"

Timer::Timer(QObject* pai, const char* nome)
    : QObject(pai)
{
    setObjectName(QLatin1String(nome));
    connect(&m_relogio, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int Interval)
{
    m_interval = Interval;
    reprogramar();
}

void Timer::setEnabled(bool Enabled)
{
    m_enabled = Enabled;
    reprogramar();
}

void Timer::tick()
{
    if (m_enabled && m_interval > 0)
        emit Disparou();
}

// An interval of 0 stops it: the pump manager's pause sets 0.
void Timer::reprogramar()
{
    if (m_enabled && m_interval > 0)
        m_relogio.start(m_interval);
    else
        m_relogio.stop();
}
