#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QWidget;

// The common file dialogs, run through the modal runner. Named
// "DialogoAbrirArquivo" and "DialogoSalvarArquivo"; the filter is Qt's
// ("Bancos SQLite (*.db)"). An empty path when the user cancels.
// The font dialog, "DialogoFonte", gives nothing when cancelled; printer
// fonts are the scalable ones.
namespace DialogosComuns {
QString abrirArquivo(QWidget* pai, const QString& titulo, const QString& filtro, const QString& pasta);
// Without confirmarSobrescrita an existing file is chosen without a
// question, for callers that ask their own.
QString salvarArquivo(QWidget* pai, const QString& titulo, const QString& filtro, const QString& pasta,
                      bool confirmarSobrescrita = true);
// A PDF file to write, named through the save dialog: ".pdf" added to a
// name without it; empty when the user cancels.
QString salvarPdf(QWidget* pai, const QString& titulo);
std::optional<QFont> escolherFonte(QWidget* pai, bool soDeImpressora);
// The input box, "InputBox": the text typed, or "" when it was cancelled.
QString caixaDeEntrada(QWidget* pai, const QString& pergunta, const QString& titulo);
}  // namespace DialogosComuns
