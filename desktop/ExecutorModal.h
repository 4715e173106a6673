#pragma once

class QDialog;

// Runs a dialog modally. The programs use the dialog's own loop; tests
// install a runner that answers each dialog through its controls.
class ExecutorModal {
public:
    virtual ~ExecutorModal() = default;

    // Through the installed runner, else the dialog's exec(); the dialog's result.
    static int executar(QDialog& dialogo);
    // Installs a runner (not owned; nullptr restores exec) and returns the one it replaces.
    static ExecutorModal* instalar(ExecutorModal* executor);

protected:
    virtual int rodar(QDialog& dialogo) = 0;
};
