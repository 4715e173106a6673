#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>

class VOSistema;

// The CMC7 cheque reader on a serial port, shaped as the screens use it:
// port number, flow control and one settings text ("9600,n,8,1") set while
// closed, the port opened and closed by the screen, and everything the
// reader sends handed over as it arrives. Line faults are reported, not
// raised, so a bad line never stops the cashier.
class LeitorCmc7 : public QObject {
    Q_OBJECT

public:
    static constexpr int PortaInvalida = 8002;
    static constexpr int ValorDePropriedadeInvalido = 380;

    explicit LeitorCmc7(QObject* pai = nullptr);
    ~LeitorCmc7() override;

    // The settings text the screens build: speed, parity letter (n, o, e
    // for 0, 1, 2), data bits and stop bits; empty for any other parity,
    // which leaves the port's text as it was.
    static QString textoDeConfiguracao(int32_t velocidade, int32_t paridade, int dados, int parada);

    int CommPort() const { return m_porta; }
    void setCommPort(int CommPort);
    // 0 none, 1 XON/XOFF, 2 RTS, 3 RTS and XON/XOFF.
    int Handshaking() const { return m_fluxo; }
    void setHandshaking(int Handshaking);
    const QString& Settings() const { return m_configuracao; }
    // A text the port cannot take raises 380 and keeps the earlier one.
    void setSettings(const QString& Settings);
    // Port, flow control and settings text from the station's CMC7 settings.
    void configurar(const VOSistema& ajustes);

    bool PortOpen() const { return m_serial.isOpen(); }
    // Opening a port that is missing or in use raises PortaInvalida.
    void setPortOpen(bool PortOpen);

signals:
    // Characters received (the control's receive event).
    void Recebido(const QString& Input);
    // A fault of the line or its buffers; a line that can no longer be
    // read is closed with it.
    void FalhaDaLinha(const QString& descricao);

private:
    void aplicar();

    QSerialPort m_serial;
    int m_porta = 1;
    int m_fluxo = 0;
    QString m_configuracao = QStringLiteral("9600,n,8,1");
};
