#pragma once

#include <QObject>
#include <QTimer>

// The form timer: every Interval milliseconds while Enabled it calls its
// tick, which announces Disparou. Tests call tick() instead of waiting; a
// disabled timer's tick does nothing, as a disabled timer never fires.
class Timer : public QObject {
    Q_OBJECT

public:
    Timer(QObject* pai, const char* nome);

    int Interval() const { return m_interval; }
    void setInterval(int Interval);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool Enabled);
    void tick();

signals:
    void Disparou();

private:
    void reprogramar();
    QTimer m_relogio;
    int m_interval = 0;
    bool m_enabled = true;
};
