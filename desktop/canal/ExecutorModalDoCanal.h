#pragma once

#include "ExecutorModal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <deque>
#include <functional>

// The modal runner of the control channel. Each dialog takes the next answer
// queued for its objectName: the answer's steps run on the shown dialog
// and its result is returned. A dialog with no answer queued runs its own
// loop, where the channel still serves and can act on it. Every dialog run
// is noted: its name, title, a message box's text, and whether an answer
// queued closed it.
class ExecutorModalDoCanal : public ExecutorModal {
public:
    // Runs one step (a channel request) inside the dialog; its error, empty when done.
    using Passo = std::function<QString(QWidget& escopo, const QJsonObject& passo)>;

    explicit ExecutorModalDoCanal(Passo passo);
    ~ExecutorModalDoCanal() override;
    ExecutorModalDoCanal(const ExecutorModalDoCanal&) = delete;
    ExecutorModalDoCanal& operator=(const ExecutorModalDoCanal&) = delete;

    void enfileirar(const QString& dialogo, const QJsonArray& passos);
    // An answer taken counts until its dialog is noted, so that a client
    // seeing none pending sees every dialog they answered.
    qsizetype pendentes() const { return static_cast<qsizetype>(m_fila.size()) + m_emResposta; }
    const QJsonArray& executados() const { return m_executados; }

protected:
    int rodar(QDialog& dialogo) override;

private:
    struct Resposta {
        QString dialogo;
        QJsonArray passos;
    };

    // The steps' first error, empty when all were done.
    QString responder(QDialog& dialogo, const QJsonArray& passos);

    Passo m_passo;
    std::deque<Resposta> m_fila;
    QJsonArray m_executados;
    qsizetype m_emResposta = 0;
    ExecutorModal* m_anterior;
};
