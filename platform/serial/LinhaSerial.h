#pragma once

#include <QByteArray>
#include <cstdint>

// One serial line as the automation drivers poll it: no events, a read takes
// and removes everything received so far.
class LinhaSerial {
public:
    virtual ~LinhaSerial() = default;

    // COMn: 1 is the first serial port. Read when the line opens.
    uint8_t numeroPorta() const { return m_porta; }
    void setNumeroPorta(uint8_t porta) { m_porta = porta; }

    virtual bool aberta() const = 0;
    // Raises the port's error when it cannot open.
    virtual void abrir() = 0;
    virtual void fechar() = 0;
    // Drops whatever was received and not yet read.
    virtual void limparEntrada() = 0;
    virtual void escrever(const QByteArray& bytes) = 0;
    virtual QByteArray lerTudo() = 0;

private:
    uint8_t m_porta = 1;
};
