#pragma once

#include "CessoesDaInterface.h"
#include "ExecutorModalDoCanal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>

class QLocalServer;
class QLocalSocket;
class QWidget;

// The control channel of a test build: a local socket "<program>.canal" in
// the user's private runtime folder taking one JSON request a line and
// answering one JSON line ({"ok": true, ...} or {"ok": false, "erro": ...}).
// Controls are named by objectName, "Janela/controle" to pick the window;
// a button may also be named by its text, and "@foco" is the widget the
// keyboard's focus is on.
//   janelas                         the top-level windows: nome, classe, titulo, visivel
//   ler controle                    nome, texto, habilitado, visivel (a grid's text: rows of tab-separated
//                                   cells; a cell of only a picture or a fill gives its colour, #rrggbb;
//                                   a list's: its entries, one a line)
//   clicar controle                 a left click
//   teclas controle texto           the text typed
//   tecla controle tecla            one key, as QKeySequence writes it ("Return", "Ctrl+F5")
//   escrever controle texto         the text set (a date field's: dd/mm/yyyy)
//   selecionar controle texto       the combo's entry of that text
//   fechar controle                 its window closed, as by the frame's close button
//   menu nome                       the action of that objectName triggered
//   responder dialogo passos        an answer queued for the next dialog or message box
//                                   of that objectName: steps as the requests above,
//                                   their controls looked up inside the dialog
//   dialogos                        the dialogs run, the answers still queued, late errors
// Actions are checked (the control there, shown, enabled and not behind a
// modal window) and answered,
// then done from the event loop, so an action that opens a modal dialog
// leaves the channel serving; reads are answered at once.
class CanalDeControle : public QObject {
public:
    // The name that reaches the widget holding the keyboard's focus.
    static inline const QString Foco = QStringLiteral("@foco");

    explicit CanalDeControle(const QString& programa);
    ~CanalDeControle() override;

    // The socket's path: empty when it could not listen.
    QString caminho() const;

private:
    void atender(QLocalSocket& conexao);
    QJsonObject responder(const QJsonObject& pedido);
    // Does the action inside the scope (nullptr: every window); the error, empty when done.
    QString agir(QWidget* escopo, const QJsonObject& pedido);
    // The requests already answered done in their order, each once its
    // target's form is not busy and no handler is in the middle of its work.
    void agirEmOrdem();
    void agendar(int ms);
    static bool formularioOcupado(const QWidget* w);
    // The action's target, checked as a user would meet it; the error otherwise.
    QString conferir(QWidget* escopo, const QJsonObject& pedido) const;
    QJsonArray janelas() const;
    // The control of that name, or the one the keyboard's focus is on.
    QWidget* alvo(QWidget* escopo, const QString& nome) const;
    void lembrarJanela(QWidget* foco);

    CessoesDaInterface m_cessoes;
    QLocalServer* m_servidor;
    ExecutorModalDoCanal m_executor;
    QJsonArray m_errosAdiados;
    // The windows the focus was in, the latest last.
    QList<QPointer<QWidget>> m_janelasAtivas;
    std::deque<QJsonObject> m_fila;
    bool m_agendado = false;
};
