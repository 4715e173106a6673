#pragma once

#include <QString>

class QWidget;

// The main window's one common file dialog, which every command and screen
// that opens or saves a file sets up and shows: Filter holds "|"-separated
// pairs of a description and its patterns ("Planilhas (*.xlsx)|*.xlsx"),
// FilterIndex the pair shown first (from 1). FileName holds the file chosen,
// or "" when the dialog was cancelled. Each showing opens on the file last
// chosen in any of them (its folder, for an opening), a cancel between
// them notwithstanding.
class CommonDialog {
public:
    explicit CommonDialog(QWidget* dono) : m_dono(dono) {}

    QString Filter;
    int FilterIndex = 1;
    QString DialogTitle;
    QString FileName;

    void ShowOpen();
    // An existing file is taken without a question: the commands that save
    // ask their own.
    void ShowSave();

    // The Qt form of Filter, the chosen pair first.
    QString filtroDoQt() const;

private:
    void escolhido(const QString& arquivo);

    QWidget* m_dono;
    QString m_ultimo;
};
