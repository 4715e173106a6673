#include "TraducaoDoQt.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QString textoDoBotao(const QDialogButtonBox& botoes, QDialogButtonBox::StandardButton qual)
{
    const QPushButton* botao = botoes.button(qual);
    return botao ? botao->text().remove(QLatin1Char('&')) : QStringLiteral("(sem botão)");
}

}  // namespace

// The standard buttons and the file dialog's buttons read in Portuguese once
// Qt's translations are installed.
TEST(TraducaoDoQt, BotoesPadraoEDialogoDeArquivoEmPortugues)
{
    ASSERT_TRUE(instalarTraducaoDoQt());
    QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(textoDoBotao(botoes, QDialogButtonBox::Cancel).toStdString(), "Cancelar");
    EXPECT_EQ(textoDoBotao(botoes, QDialogButtonBox::Save).toStdString(), "Salvar");

    QFileDialog dialogo;
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    const auto* caixa = dialogo.findChild<QDialogButtonBox*>();
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(textoDoBotao(*caixa, QDialogButtonBox::Cancel).toStdString(), "Cancelar");
    EXPECT_EQ(textoDoBotao(*caixa, QDialogButtonBox::Save).toStdString(), "Salvar");
    qDeleteAll(qApp->findChildren<QTranslator*>());
}

// The file dialog's kind of a folder, which Qt's own catalogue leaves in
// English, reads in Portuguese too.
TEST(TraducaoDoQt, TipoDaPastaNoDialogoDeArquivoEmPortugues)
{
    ASSERT_TRUE(instalarTraducaoDoQt());
    const QAbstractFileIconProvider tipos;
    EXPECT_EQ(tipos.type(QFileInfo(QDir::tempPath())).toStdString(), "Pasta");
    qDeleteAll(qApp->findChildren<QTranslator*>());
}
