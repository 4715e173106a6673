#include "DialogosComuns.h"

#include "ExecutorModal.h"

#include <QFileDialog>

namespace {

QString escolher(QWidget* pai, const char* nome, QFileDialog::AcceptMode modo, const QString& titulo,
                 const QString& filtro, const QString& pasta)
{
    QFileDialog dialogo(pai, titulo, pasta, filtro);
    dialogo.setObjectName(QLatin1String(nome));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (ExecutorModal::executar(dialogo) != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

}  // namespace

namespace DialogosComuns {

QString abrirArquivo(QWidget* pai, const QString& titulo, const QString& filtro, const QString& pasta)
{
    return escolher(pai, "DialogoAbrirArquivo", QFileDialog::AcceptOpen, titulo, filtro, pasta);
}

QString salvarArquivo(QWidget* pai, const QString& titulo, const QString& filtro, const QString& pasta)
{
    return escolher(pai, "DialogoSalvarArquivo", QFileDialog::AcceptSave, titulo, filtro, pasta);
}

}  // namespace DialogosComuns
