/*
 * Runs the open and save file dialogs without a user: a scripted executor is told beforehand which
 * dialog to expect and what to do in it, and the test then checks the path that the blocking call
 * returns.
 */
#include "DialogosComuns.h"
#include "ExecutorModalRoteirizado.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DialogosComuns, CaminhoEscolhidoOuVazioQuandoCancela)
{
    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("vexo.db"));
    {
        // The file has to exist on disk, because the open dialog accepts existing files only. The
        // inner block closes it before the dialog looks.
        QFile f(banco);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    teste::ExecutorModalRoteirizado executor;
    // The script is registered before the call it answers, since abrirArquivo returns only once
    // the dialog has ended. The name must match the dialog's.
    executor.esperar(QStringLiteral("DialogoAbrirArquivo"), [&](QDialog& d) {
        auto& dialogo = static_cast<QFileDialog&>(d);
        EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Banco de dados"));
        EXPECT_EQ(dialogo.fileMode(), QFileDialog::ExistingFile);
        dialogo.selectFile(banco);
        d.accept();
    });
    EXPECT_EQ(DialogosComuns::abrirArquivo(nullptr, QStringLiteral("Banco de dados"),
                                           QStringLiteral("Bancos SQLite (*.db)"), pasta.path()),
              banco);

    executor.esperar(QStringLiteral("DialogoSalvarArquivo"), [](QDialog& d) {
        EXPECT_EQ(static_cast<QFileDialog&>(d).acceptMode(), QFileDialog::AcceptSave);
        // Cancelling yields an empty path, which is how the caller tells it from a choice.
        d.reject();
    });
    EXPECT_EQ(DialogosComuns::salvarArquivo(nullptr, QStringLiteral("Salvar"), QString(), pasta.path()), QString());
}
