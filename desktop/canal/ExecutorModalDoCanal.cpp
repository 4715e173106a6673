/*
 * Runs dialogs against a queue of scripted answers: the first entry with the dialog's objectName
 * is taken, its steps go in order to the callback, and the outcome is noted. Construction installs
 * the runner and destruction puts the previous one back, so nested runners must end in reverse
 * order.
 */
#include "ExecutorModalDoCanal.h"

#include <QDialog>
#include <QMessageBox>
#include <algorithm>

ExecutorModalDoCanal::ExecutorModalDoCanal(Passo passo)
    : m_passo(std::move(passo))
    , m_anterior(ExecutorModal::instalar(this))
{
}

ExecutorModalDoCanal::~ExecutorModalDoCanal()
{
    ExecutorModal::instalar(m_anterior);
}

void ExecutorModalDoCanal::enfileirar(const QString& dialogo, const QJsonArray& passos)
{
    m_fila.push_back({dialogo, passos});
}

int ExecutorModalDoCanal::rodar(QDialog& dialogo)
{
    QJsonObject nota{{QStringLiteral("nome"), dialogo.objectName()},
                     {QStringLiteral("titulo"), dialogo.windowTitle()}};
    if (const auto* caixa = qobject_cast<QMessageBox*>(&dialogo))
        nota.insert(QStringLiteral("texto"), caixa->text());
    const auto resposta = std::find_if(m_fila.begin(), m_fila.end(),
                                       [&](const Resposta& r) { return r.dialogo == dialogo.objectName(); });
    if (resposta == m_fila.end()) {
        nota.insert(QStringLiteral("respondido"), false);
        m_executados.append(nota);
        return dialogo.exec();
    }
    // Copied and erased before any step runs: a step may open another dialog and re-enter here, or
    // queue an answer, which would invalidate the iterator.
    const QJsonArray passos = resposta->passos;
    m_fila.erase(resposta);
    ++m_emResposta;
    // This path may never reach exec(), so the result is preset for a dialog that gets hidden
    // without setting one.
    dialogo.setResult(QDialog::Rejected);
    dialogo.show();
    const QString erro = responder(dialogo, passos);
    nota.insert(QStringLiteral("respondido"), erro.isEmpty() && !dialogo.isVisible());
    if (!erro.isEmpty())
        nota.insert(QStringLiteral("erro"), erro);
    m_executados.append(nota);
    --m_emResposta;
    // Steps that did not close it leave it to its own loop, as the cashier would.
    return dialogo.isVisible() ? dialogo.exec() : dialogo.result();
}

QString ExecutorModalDoCanal::responder(QDialog& dialogo, const QJsonArray& passos)
{
    // The first error ends the run; later steps are dropped, not queued again.
    for (const QJsonValue& passo : passos)
        if (const QString erro = m_passo(dialogo, passo.toObject()); !erro.isEmpty())
            return erro;
    return {};
}
