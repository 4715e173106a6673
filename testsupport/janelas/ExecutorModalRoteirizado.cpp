/*
 * Stands in for a modal loop: the dialog is shown, the next scripted answer works on it directly,
 * and its result goes back to the caller. Every failure path hides the dialog, so the program
 * under test goes on.
 */
#include "ExecutorModalRoteirizado.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace teste {

ExecutorModalRoteirizado::ExecutorModalRoteirizado()
    : m_anterior(ExecutorModal::instalar(this))
{
}

ExecutorModalRoteirizado::~ExecutorModalRoteirizado()
{
    ExecutorModal::instalar(m_anterior);
    for (const Esperado& e : m_roteiro)
        ADD_FAILURE() << "diálogo esperado e não aberto: " << e.nome.toStdString();
}

void ExecutorModalRoteirizado::esperar(const QString& nome, Resposta resposta)
{
    m_roteiro.push_back({nome, std::move(resposta)});
}

int ExecutorModalRoteirizado::rodar(QDialog& dialogo)
{
    const QString nome = dialogo.objectName();
    m_executados << nome;
    if (m_roteiro.empty()) {
        ADD_FAILURE() << "diálogo inesperado: " << nome.toStdString();
        dialogo.hide();
        return QDialog::Rejected;
    }
    // Taken off the queue before the answer runs, since an answer may open another dialog and
    // re-enter rodar(), which must find the following entry in front.
    const Esperado esperado = std::move(m_roteiro.front());
    m_roteiro.pop_front();
    if (esperado.nome != nome) {
        ADD_FAILURE() << "diálogo inesperado: " << nome.toStdString() << ", esperado " << esperado.nome.toStdString();
        dialogo.hide();
        return QDialog::Rejected;
    }
    // Clears the result of an earlier run of the same dialog object.
    dialogo.setResult(QDialog::Rejected);
    dialogo.show();
    esperado.resposta(dialogo);
    if (dialogo.isVisible()) {
        ADD_FAILURE() << "o diálogo " << nome.toStdString() << " ficou aberto depois da resposta";
        dialogo.hide();
    }
    return dialogo.result();
}

}  // namespace teste
