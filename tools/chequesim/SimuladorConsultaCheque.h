#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>
#include <memory>

class QTcpServer;
class QTcpSocket;

// A cheque service on 127.0.0.1 that speaks the CheckExpress and the Serasa
// forms: a request is whole at its carriage return (CheckExpress) or at the
// "X" that closes a Serasa request; each request is journalled byte for byte
// and answered by the next scripted answer (the default one when none is
// left). An answer can come in pieces, never, late, or be cut by a dropped
// connection. Runs on the thread that created it: the client's waits serve it.
class SimuladorConsultaCheque : public QObject {
    Q_OBJECT
public:
    struct Resposta {
        QList<QByteArray> pedacos;      // written one at a time, intervaloMs apart
        int intervaloMs = 10;
        int atrasoMs = 0;               // before the first piece
        bool derrubarAoFim = false;     // drops the connection after the pieces
    };

    explicit SimuladorConsultaCheque(QObject* pai = nullptr);
    ~SimuladorConsultaCheque() override;

    quint16 porta() const;
    // Stops listening: a new connection is refused.
    void parar();
    // A port on 127.0.0.1 whose queue of connections is full: a connection
    // to it stays connecting, never connected.
    quint16 portaSemAceitar();

    void roteirizar(const Resposta& resposta);
    void setRespostaPadrao(const Resposta& resposta) { m_padrao = resposta; }
    // Every request received, in order.
    const QList<QByteArray>& pedidos() const { return m_pedidos; }

    // Scripted answers.
    static Resposta texto(const QString& resposta);
    static Resposta emPedacos(const QStringList& pedacos);
    static Resposta silencio();
    static Resposta atrasada(const QString& resposta, int atrasoMs);
    // The first `parte` of an answer, then the connection drops.
    static Resposta quedaNoMeio(const QString& parte);

    // Reply texts of the services' form, each closed by a carriage return.
    // Released: R04 and R05 "N", the authorisation, the page named by the
    // document and CMC7.
    static QString liberado(const QString& autorizacao, const QString& documento, const QString& cmc7,
                            const QString& pagina);
    // Not released: R04 and R05 as given and the free text.
    static QString restricoes(const QString& r04, const QString& r05, const QString& texto,
                              const QString& documento = {}, const QString& cmc7 = {}, const QString& pagina = {});
    // A stolen cheque: objective restrictions with the bureau's text.
    static QString furtado(const QString& documento, const QString& cmc7);
    // The service reports an error (R08 "1").
    static QString erro(const QString& documento, const QString& cmc7, const QString& pagina);

    // The request with its password field (CheckExpress 14 to 21, Serasa 29
    // to 36) written over, for showing.
    static QByteArray semSenha(QByteArray pedido);

private:
    void aceitar();
    void receber(QTcpSocket* conexao);
    void responder(QTcpSocket* conexao, const Resposta& resposta);

    QTcpServer* m_servidor;
    QList<QByteArray> m_pedidos;
    std::deque<Resposta> m_roteiro;
    Resposta m_padrao;
    std::vector<int> m_descritores;
};
