#pragma once

#include <QString>

#include <atomic>
#include <thread>

class CaixaSimulada;

// A simulated box behind a pseudo-terminal pair: a thread reads what is written
// to the device and writes the simulator's answers back, one piece at a time
// with a pause after each, so an empty piece is a late answer.
class ServidorPty {
public:
    explicit ServidorPty(CaixaSimulada& simulador, int pausaEntrePedacosMs = 60);
    ~ServidorPty();
    ServidorPty(const ServidorPty&) = delete;
    ServidorPty& operator=(const ServidorPty&) = delete;

    // The device a serial port opens to talk to the box.
    QString dispositivo() const { return m_dispositivo; }

private:
    void atender();

    CaixaSimulada& m_simulador;
    int m_pausa;
    int m_mestre = -1;
    int m_escravo = -1;
    QString m_dispositivo;
    std::atomic<bool> m_parar{false};
    std::thread m_fio;
};
