#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The system asking the program to end (SIGTERM at shutdown or from a
// supervisor, SIGHUP when its terminal goes, SIGINT from the keyboard)
// closes its windows as a user's close would: their own closing rules (a
// question, what they save) then end the program. A program whose close
// only asks whether to end gives its own end instead, run from the event
// loop. One at a time, for as long as the event loop runs.
class FimDaSessao : public QObject {
    Q_OBJECT

public:
    explicit FimDaSessao(QObject* pai = nullptr);
    explicit FimDaSessao(std::function<void()> encerrar, QObject* pai = nullptr);
    ~FimDaSessao() override;
    FimDaSessao(const FimDaSessao&) = delete;
    FimDaSessao& operator=(const FimDaSessao&) = delete;

private:
    void aoAviso();

    std::function<void()> m_encerrar;
    QSocketNotifier* m_aviso = nullptr;
};
