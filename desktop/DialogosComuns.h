#pragma once

#include <QString>

class QWidget;

// The common file dialogs, run through the modal runner. Named
// "DialogoAbrirArquivo" and "DialogoSalvarArquivo"; the filter is Qt's
// ("Bancos SQLite (*.db)"). An empty path when the user cancels.
namespace DialogosComuns {
QString abrirArquivo(QWidget* pai, const QString& titulo, const QString& filtro, const QString& pasta);
QString salvarArquivo(QWidget* pai, const QString& titulo, const QString& filtro, const QString& pasta);
}  // namespace DialogosComuns
