#pragma once

#include <QByteArray>
#include <QString>

// A CMC7 cheque reader behind a pseudo-terminal pair: the program opens the
// device as its serial port, and each cheque passed through the reader
// arrives as its line framed by the reader's marks ("<", ">", ":"), whole or
// in pieces.
class SimuladorLeitorCmc7 {
public:
    SimuladorLeitorCmc7();
    ~SimuladorLeitorCmc7();
    SimuladorLeitorCmc7(const SimuladorLeitorCmc7&) = delete;
    SimuladorLeitorCmc7& operator=(const SimuladorLeitorCmc7&) = delete;

    // The device a serial port opens to read the cheques.
    QString dispositivo() const { return m_dispositivo; }

    // The 30 digits as the reader sends them: "<" 8 digits "<" 10 digits
    // ">" 12 digits ":".
    static QByteArray emMoldura(const QString& digitos);
    // Sends a cheque's line, cut into that many pieces of about equal size.
    void passar(const QString& digitos, int pedacos = 1);
    // Sends bytes as they are.
    void enviar(const QByteArray& bytes);

private:
    int m_mestre = -1;
    int m_escravo = -1;
    QString m_dispositivo;
};
