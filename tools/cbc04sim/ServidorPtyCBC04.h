#pragma once

#include <QString>

#include <atomic>
#include <thread>

class SimuladorCBC04;

// The simulator behind a pseudo-terminal pair: a thread reads what is written
// to the device and writes the simulator's answers back, one piece at a time
// with a pause after each, so an empty piece is a late answer.
class ServidorPtyCBC04 {
public:
    explicit ServidorPtyCBC04(SimuladorCBC04& simulador, int pausaEntrePedacosMs = 60);
    ~ServidorPtyCBC04();
    ServidorPtyCBC04(const ServidorPtyCBC04&) = delete;
    ServidorPtyCBC04& operator=(const ServidorPtyCBC04&) = delete;

    // The device a serial port opens to talk to the box.
    QString dispositivo() const { return m_dispositivo; }

private:
    void atender();

    SimuladorCBC04& m_simulador;
    int m_pausa;
    int m_mestre = -1;
    int m_escravo = -1;
    QString m_dispositivo;
    std::atomic<bool> m_parar{false};
    std::thread m_fio;
};
