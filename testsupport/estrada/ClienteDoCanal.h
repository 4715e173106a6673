#pragma once

#include "PrazosDeEspera.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QString>
#include <QStringList>

namespace teste {

// The test's side of a program's control channel (test builds only): one
// JSON request a line, one answer a line. Actions answer the error the
// program found (empty when it took the action); an action on a control not
// yet there or not yet shown is asked again until it is, within a deadline.
// The program does them from its event loop, so their effects are waited
// on, not assumed. A request not answered in time leaves the connection for
// a new one, so a late answer is never read as the next request's.
class ClienteDoCanal {
public:
    // The control the keyboard's focus is on.
    static inline const QString Foco = QStringLiteral("@foco");

    // prazoDaRespostaMs: how long a request waits for its answer.
    explicit ClienteDoCanal(int prazoDaRespostaMs = prazo::RespostaDoCanal);

    struct Leitura {
        QString erro;  // empty when the control was there
        QString nome;
        QString texto;
        bool habilitado = false;
        bool visivel = false;
        int parte = -1;  // a date's part the keys go to; -1 elsewhere
        // No action sent waits and the control's form is not busy: what it
        // shows changes only by a new action or the program's own timers.
        bool assentado = false;
    };

    // Connects to the socket, dropping any earlier connection, waiting up to
    // the deadline (ms) for the program to open it.
    bool conectar(const QString& caminho, int prazoMs);

    QString clicar(const QString& controle);
    QString teclas(const QString& controle, const QString& texto);
    QString tecla(const QString& controle, const QString& tecla);
    QString escrever(const QString& controle, const QString& texto);
    QString selecionar(const QString& controle, const QString& texto);
    QString menu(const QString& nome);
    // The control's window closed, as by its frame's close button.
    QString fechar(const QString& controle);
    // Queues the answer to the next dialog of that objectName: steps as
    // passo() builds them.
    QString responder(const QString& dialogo, const QJsonArray& passos);
    // A message box's answer: the button of that text clicked.
    QString responderCaixa(const QString& botao);

    Leitura ler(const QString& controle);
    // The names of the visible top-level windows.
    QStringList janelas();
    // The dialogs run so far, each with nome, titulo, texto and respondido.
    QJsonArray dialogos();
    // Those no queued answer closed, as "name: text".
    QStringList dialogosSemResposta();
    // The answers not yet used, and the actions that failed after being taken.
    qsizetype respostasPendentes();
    QJsonArray errosAdiados();

    static QJsonObject passo(const QString& acao, const QString& controle, const QString& texto = {});

    // The whole answer to a request; {"ok": false, "erro": ...} when the
    // channel did not answer.
    QJsonObject pedir(const QJsonObject& pedido);

private:
    QString agir(const QJsonObject& pedido);

    int m_prazoDaResposta;
    QLocalSocket m_socket;
    QString m_caminho;
};

}  // namespace teste
