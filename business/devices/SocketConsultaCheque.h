#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

class QTcpSocket;

// The process's one TCP connection to the cheque services, shared by every
// provider that talks TCP: one exchange at a time. States as the services'
// providers know them: 0 closed, 1 open, 6 connecting, 7 connected, 8
// closing. Data is taken by polling: receber() gives all that arrived since
// the last take.
class SocketConsultaCheque : public QObject {
    Q_OBJECT
public:
    static constexpr int Fechado = 0;
    static constexpr int Aberto = 1;
    static constexpr int Conectando = 6;
    static constexpr int Conectado = 7;
    static constexpr int Fechando = 8;

    static SocketConsultaCheque& doProcesso();

    int estado() const;
    void conectar(const QString& host, int16_t porta);
    void enviar(const QByteArray& bytes);
    QByteArray receber();
    void fechar();
    // The service's address in dotted form while connected.
    QString ipRemoto() const;

    // One round of a wait: lets the program's events run, then waits up to
    // 50 ms for the connection to report something.
    void esperarRodada();
    // The connection's own failure (refused, dropped, host not found) once it
    // has ended in one, with its socket error number; nothing otherwise.
    void lancarSeFalhou() const;

    // Marks the one exchange under way; a second one is refused (0x80040660).
    class Troca {
    public:
        explicit Troca(SocketConsultaCheque& socket);
        ~Troca();
        Troca(const Troca&) = delete;
        Troca& operator=(const Troca&) = delete;

    private:
        SocketConsultaCheque& m_socket;
    };

private:
    SocketConsultaCheque();

    QTcpSocket* m_socket;
    int32_t m_falha = 0;
    QString m_descricaoDaFalha;
    bool m_emTroca = false;
};
