#pragma once

#include "ExecutorModal.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace teste {

// A modal runner answered from the test's script. While it lives it is the
// installed runner. Each expected dialog, in order, is named by its
// objectName with the steps that answer it through its own controls (fill a
// field, click a button). A dialog that differs from the next expected one
// (which it then uses up), or comes when none is expected, fails the test and
// is closed unanswered;
// a dialog still open after its steps fails the test; dialogs still expected
// at destruction fail the test.
class ExecutorModalRoteirizado : public ExecutorModal {
public:
    using Resposta = std::function<void(QDialog&)>;

    ExecutorModalRoteirizado();
    ~ExecutorModalRoteirizado() override;
    ExecutorModalRoteirizado(const ExecutorModalRoteirizado&) = delete;
    ExecutorModalRoteirizado& operator=(const ExecutorModalRoteirizado&) = delete;

    void esperar(const QString& nome, Resposta resposta);
    // The objectName of every dialog run, expected or not, in order.
    const QStringList& executados() const { return m_executados; }

protected:
    int rodar(QDialog& dialogo) override;

private:
    struct Esperado {
        QString nome;
        Resposta resposta;
    };
    std::deque<Esperado> m_roteiro;
    QStringList m_executados;
    ExecutorModal* m_anterior;
};

}  // namespace teste
