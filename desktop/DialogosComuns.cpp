/*
 * Sets up Qt's file, font and input dialogs and runs each through ExecutorModal, turning a
 * cancelled one into an empty result. Opening and saving share one helper that differs by accept
 * mode, and the PDF variant builds on the save function. The dialogs live on the stack, so their
 * answers are copied out before returning.
 */
#include "DialogosComuns.h"

#include "ExecutorModal.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>

namespace {

QString escolher(QWidget* pai, const char* nome, QFileDialog::AcceptMode modo, const QString& titulo,
                 const QString& filtro, const QString& pasta, bool confirmarSobrescrita = true)
{
    QFileDialog dialogo(pai, titulo, pasta, filtro);
    dialogo.setObjectName(QLatin1String(nome));
    // Qt's own widgets instead of the platform's dialog, so an installed runner can reach the
    // controls.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // The Qt option is a negative one, hence the inversion.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, !confirmarSobrescrita);
    dialogo.setAcceptMode(modo);
    // Opening demands a file that exists; saving also takes a new name.
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (ExecutorModal::executar(dialogo) != QDialog::Accepted)
        return {};
    // value(0) gives an empty string should the selection be empty, where indexing would be out of
    // range.
    return dialogo.selectedFiles().value(0);
}

}  // namespace

namespace DialogosComuns {

QString abrirArquivo(QWidget* pai, const QString& titulo, const QString& filtro, const QString& pasta)
{
    return escolher(pai, "DialogoAbrirArquivo", QFileDialog::AcceptOpen, titulo, filtro, pasta);
}

QString salvarArquivo(QWidget* pai, const QString& titulo, const QString& filtro, const QString& pasta,
                      bool confirmarSobrescrita)
{
    return escolher(pai, "DialogoSalvarArquivo", QFileDialog::AcceptSave, titulo, filtro, pasta,
                    confirmarSobrescrita);
}

QString salvarPdf(QWidget* pai, const QString& titulo)
{
    QString caminho = salvarArquivo(pai, titulo, QStringLiteral("Documentos PDF (*.pdf)"), QString());
    // "relatorio" becomes "relatorio.pdf" and "A.PDF" stays as it is. The empty path of a
    // cancelled dialog must stay empty, or callers would take ".pdf" for a chosen file.
    if (!caminho.isEmpty() && !caminho.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        caminho += QStringLiteral(".pdf");
    return caminho;
}

std::optional<QFont> escolherFonte(QWidget* pai, bool soDeImpressora)
{
    QFontDialog dialogo(pai);
    dialogo.setObjectName(QStringLiteral("DialogoFonte"));
    dialogo.setOption(QFontDialog::DontUseNativeDialog);
    dialogo.setOption(QFontDialog::ScalableFonts, soDeImpressora);
    if (ExecutorModal::executar(dialogo) != QDialog::Accepted)
        return std::nullopt;
    return dialogo.selectedFont();
}

QString caixaDeEntrada(QWidget* pai, const QString& pergunta, const QString& titulo)
{
    QInputDialog caixa(pai);
    caixa.setObjectName(QStringLiteral("InputBox"));
    caixa.setWindowTitle(titulo);
    caixa.setLabelText(pergunta);
    caixa.setOkButtonText(QStringLiteral("OK"));
    caixa.setCancelButtonText(QStringLiteral("Cancelar"));
    // An empty text confirmed with OK and a cancelled box give the same result.
    return ExecutorModal::executar(caixa) == QDialog::Accepted ? caixa.textValue() : QString();
}

}  // namespace DialogosComuns
