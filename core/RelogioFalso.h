#pragma once

#include "Data.h"
#include "Relogio.h"

#include <functional>
#include <vector>

// A test clock: time stands still until a sleep or the test moves it, so
// waits of seconds run at once. While it lives it is the installed clock.
class RelogioFalso : public Relogio {
public:
    explicit RelogioFalso(const QDateTime& inicio = Data::civil(QDate(2024, 1, 2), QTime(10, 0)));
    ~RelogioFalso() override;
    RelogioFalso(const RelogioFalso&) = delete;
    RelogioFalso& operator=(const RelogioFalso&) = delete;

    QDateTime agora() override { return m_agora; }
    void dormir(int ms) override;           // advances the time by ms
    void cederInterface() override;         // runs aoCeder, if set
    // Moves the time there, or raises error 70 while recusarAcerto is set.
    void acertarComputador(const QDateTime& momento) override;
    qint64 decorridoMs() override { return m_decorrido; }

    // Time passing: the wall clock and the elapsed count move together.
    void definir(const QDateTime& momento);
    void avancar(qint64 ms);

    // Every sleep asked for, in order.
    const std::vector<int>& sonos() const { return m_sonos; }
    int vezesQueCedeu() const { return m_cedeu; }

    // What "the rest of the program" does while a wait yields (a simulated
    // device answering, a timer firing).
    std::function<void()> aoCeder;
    // The system refuses to set the clock, as for a user without the right.
    bool recusarAcerto = false;

private:
    QDateTime m_agora;
    qint64 m_decorrido = 0;
    std::vector<int> m_sonos;
    int m_cedeu = 0;
    Relogio* m_anterior;
};
