#pragma once

#include "CatalogoDeImpressoras.h"

#include <QDialog>
#include <optional>

class QListWidget;

// "Imprimir": the printers of the catalogue, opening on the default one.
// Confirming makes the chosen printer the default at once. Print to file
// is not offered and one copy is printed.
class DialogoImpressora : public QDialog {
    Q_OBJECT

public:
    explicit DialogoImpressora(QWidget* pai = nullptr);

    // Runs it through the modal runner: the chosen printer, which is now
    // the default, or nothing when the user cancelled. With no printer it
    // says so instead.
    static std::optional<ImpressoraDoSistema> escolher(QWidget* pai);

    void accept() override;

private:
    std::vector<ImpressoraDoSistema> m_impressoras;
    QListWidget* m_lista;
};
