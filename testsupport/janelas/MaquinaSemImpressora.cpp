/*
 * Presents a machine without printers and scripts the save dialog that printing then opens.
 * nomear() only queues an answer, so it is called before the document is printed, once for each;
 * its checks run when the dialog appears.
 */
#include "MaquinaSemImpressora.h"

#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "InstalacaoDaImpressao.h"
#include "TraducaoDoQt.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace teste {

namespace {

// Drops the "&" that marks the shortcut key, so "&Salvar" compares as "Salvar". A missing button
// gives a text that matches no label, and the comparison fails instead of following a null
// pointer.
QString textoDoBotao(const QDialog& dialogo, QDialogButtonBox::StandardButton qual)
{
    const auto* botoes = dialogo.findChild<QDialogButtonBox*>();
    const QPushButton* botao = botoes ? botoes->button(qual) : nullptr;
    return botao ? botao->text().remove(QLatin1Char('&')) : QStringLiteral("(sem botão)");
}

}  // namespace

MaquinaSemImpressora::MaquinaSemImpressora(ExecutorModalRoteirizado& modais) : m_modais(modais)
{
    EXPECT_TRUE(instalarTraducaoDoQt());
    instalarImpressaoDosDocumentos();
}

MaquinaSemImpressora::~MaquinaSemImpressora()
{
    // Deletes every translator that is a child of the application, which also uninstalls it, so
    // the Portuguese texts do not reach the next test.
    qDeleteAll(qApp->findChildren<QTranslator*>());
}

void MaquinaSemImpressora::nomear(const QString& caminho)
{
    m_modais.esperar(QStringLiteral("DialogoSalvarArquivo"), [caminho](QDialog& d) {
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
        EXPECT_EQ(d.windowTitle().toStdString(), "Salvar documento em PDF");
        // The cast relies on the dialog of this objectName being a QFileDialog.
        EXPECT_EQ(static_cast<QFileDialog&>(d).nameFilters(), QStringList{QStringLiteral("Documentos PDF (*.pdf)")});
        EXPECT_EQ(textoDoBotao(d, QDialogButtonBox::Save).toStdString(), "Salvar");
        EXPECT_EQ(textoDoBotao(d, QDialogButtonBox::Cancel).toStdString(), "Cancelar");
        if (caminho.isEmpty()) {
            DigitacaoNoFoco::teclar(Qt::Key_Escape);
        } else {
            DigitacaoNoFoco::digitar(caminho);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
    });
}

}  // namespace teste
