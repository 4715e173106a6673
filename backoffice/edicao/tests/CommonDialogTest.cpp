/*
 * Checks the file dialog wrapper in two ways: the filter text it builds for Qt, and the dialogs it
 * shows when driven by the keyboard. For the second, each answer is registered with the modal
 * executor before ShowSave or ShowOpen is called, since those calls return only after the dialog
 * has closed. One wrapper object serves the whole key sequence, so each step depends on the file
 * the earlier ones chose.
 */
#include "CommonDialog.h"

#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The "|"-separated pairs become Qt's filter, the chosen pair first.
TEST(CommonDialogTest, FiltroDosPares)
{
    struct Caso {
        const char* filtro;
        int indice;
        const char* qt;
    };
    // FilterIndex counts from 1: index 2 moves the second pair to the front, while 5 with a single
    // pair leaves the order as given. A pattern already in the description is not added again, and
    // "*.txt;*.log" turns into "(*.txt *.log)".
    const Caso casos[] = {
        {"Planilhas (*.xls)|*.xls|Todos (*.*)|*.*", 1, "Planilhas (*.xls);;Todos (*.*)"},
        {"Planilhas (*.xls)|*.xls|Todos (*.*)|*.*", 2, "Todos (*.*);;Planilhas (*.xls)"},
        {"Texto|*.txt;*.log", 1, "Texto (*.txt *.log)"},
        {"Texto|*.txt", 5, "Texto (*.txt)"},
        {"", 1, ""},
    };
    for (const Caso& c : casos) {
        CommonDialog dialogo(nullptr);
        dialogo.Filter = QString::fromUtf8(c.filtro);
        dialogo.FilterIndex = c.indice;
        EXPECT_EQ(dialogo.filtroDoQt(), QString::fromUtf8(c.qt)) << c.filtro << " " << c.indice;
    }
}

namespace {

// The file dialog answered by keys once it holds the focus, after what it
// shows was looked at.
void responder(teste::ExecutorModalRoteirizado& modais, const char* nome, std::function<void(QFileDialog&)> ver,
               std::function<void()> teclas)
{
    // Only registers the answer; both callbacks are moved in because they run after this function
    // has returned.
    modais.esperar(QLatin1String(nome), [ver = std::move(ver), teclas = std::move(teclas)](QDialog& d) {
        d.activateWindow();
        // A failed ASSERT leaves just this lambda, so no keys are sent to a dialog without the
        // focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
        // Looked at before the keys, which close the dialog. The cast is unchecked, so the name
        // given must belong to a QFileDialog.
        ver(static_cast<QFileDialog&>(d));
        teclas();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
    });
}

std::function<void()> digitarETeclarEnter(const QString& texto)
{
    // Holds its own copy of the text, as the caller's may be a temporary gone by the time the keys
    // are typed.
    return [texto] {
        teste::DigitacaoNoFoco::digitar(texto);
        teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
    };
}

}  // namespace

// Saving and opening by keys: the name typed is the file chosen; a cancel
// gives "" and forgets nothing, so the next save opens on the file last
// chosen and an opening in its folder.
TEST(CommonDialogTest, SalvarEAbrirReabremNoUltimoArquivoEscolhido)
{
    QTemporaryDir pasta;
    const QString produtos = pasta.filePath(QStringLiteral("produtos.txt"));
    const QString estoque = pasta.filePath(QStringLiteral("estoque.txt"));
    // Creates the file empty, for the opening further down to find.
    QFile(estoque).open(QIODevice::WriteOnly);
    teste::ExecutorModalRoteirizado modais;
    CommonDialog dialogo(nullptr);
    dialogo.Filter = QStringLiteral("Arquivos texto|*.txt");
    dialogo.DialogTitle = QStringLiteral("Exportação de produtos");

    responder(modais, "DialogoSalvarArquivo", [](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Exportação de produtos"));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    }, digitarETeclarEnter(produtos));
    dialogo.ShowSave();
    EXPECT_EQ(dialogo.FileName, produtos);

    const auto abreNoUltimo = [&](QFileDialog& d) {
        EXPECT_EQ(d.selectedFiles().value(0), produtos);
        EXPECT_EQ(d.directory().absolutePath(), QDir(pasta.path()).absolutePath());
    };
    responder(modais, "DialogoSalvarArquivo", abreNoUltimo, [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Escape); });
    dialogo.ShowSave();
    // FileName is emptied by the cancel, yet the next save still opens on produtos.txt, so the
    // last choice is kept apart from it.
    EXPECT_EQ(dialogo.FileName, QString());

    responder(modais, "DialogoSalvarArquivo", abreNoUltimo, [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Return); });
    dialogo.ShowSave();
    EXPECT_EQ(dialogo.FileName, produtos) << "Enter takes the file it opened on";

    dialogo.DialogTitle = QStringLiteral("Arquivo Excel com inventário de estoque");
    responder(modais, "DialogoAbrirArquivo", [&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.directory().absolutePath(), QDir(pasta.path()).absolutePath());
    }, digitarETeclarEnter(QStringLiteral("estoque.txt")));
    // The bare name typed resolves to the full path only because the dialog opened in the folder
    // of the last save.
    dialogo.ShowOpen();
    EXPECT_EQ(dialogo.FileName, estoque);

    // A file chosen by opening also becomes the one the next save starts on.
    responder(modais, "DialogoSalvarArquivo", [&](QFileDialog& d) { EXPECT_EQ(d.selectedFiles().value(0), estoque); },
              [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Escape); });
    dialogo.ShowSave();
    EXPECT_EQ(dialogo.FileName, QString());
}
