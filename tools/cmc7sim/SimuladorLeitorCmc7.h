#pragma once

#include <QByteArray>
#include <QString>

// A CMC7 cheque reader behind a pseudo-terminal pair: the program opens the
// device as its serial port, and each cheque passed through the reader
// arrives as its line framed by the reader's marks ("<", ">", ":") and ended
// by a carriage return, whole or in pieces. A pseudo-terminal carries no
// break, parity or framing condition (a break sent on it is dropped); the
// line fault it can show is the hang-up of a reader taken off the line.
class SimuladorLeitorCmc7 {
public:
    SimuladorLeitorCmc7();
    ~SimuladorLeitorCmc7();
    SimuladorLeitorCmc7(const SimuladorLeitorCmc7&) = delete;
    SimuladorLeitorCmc7& operator=(const SimuladorLeitorCmc7&) = delete;

    // The device a serial port opens to read the cheques.
    QString dispositivo() const { return m_dispositivo; }

    // The 30 digits as the reader sends them: "<" 8 digits "<" 10 digits
    // ">" 12 digits ":" CR.
    static QByteArray emMoldura(const QString& digitos);
    // Stray bytes of a noisy line, none of them a digit, as many as asked.
    static QByteArray ruido(int quantos);
    // Sends a cheque's line, cut into that many pieces of about equal size.
    void passar(const QString& digitos, int pedacos = 1);
    // Sends bytes as they are.
    void enviar(const QByteArray& bytes);
    // The reader taken off the line: the port reading it is hung up, and
    // nothing more can be sent.
    void desligar();

private:
    int m_mestre = -1;
    int m_escravo = -1;
    QString m_dispositivo;
};
