#pragma once

#include "LinhaSerial.h"

#include <QSerialPort>
#include <QString>

// The serial line over a real device at 9600 baud, 8 data bits, no parity,
// one stop bit, no flow control. COMn is the device VEXO_COM<n> names, or
// /dev/ttyS<n-1>.
class LinhaSerialQt : public LinhaSerial {
public:
    static constexpr int ErroAbrirPorta = 8002;  // the control's "invalid port"
    static constexpr int ErroEscrever = 8012;    // the control's "device not open"

    static QString dispositivoDaPorta(uint8_t porta);

    bool aberta() const override { return m_porta.isOpen(); }
    void abrir() override;
    void fechar() override { m_porta.close(); }
    void limparEntrada() override;
    void escrever(const QByteArray& bytes) override;
    QByteArray lerTudo() override;

private:
    QSerialPort m_porta;
};
